#pragma once

#include <string>
#include <string_view>

#include "core/records/date_time.h"

namespace kw::core {

class ServerClock;

/// A battle report (zhanbao): "attacker id:name:level:start text:actions:time:won", then optional groups of fields.
struct Zhanbao {
    Zhanbao() = default;
    Zhanbao(std::string_view text, const ServerClock& clock);

    /// How long ago the battle was, in its largest unit.
    std::string GetTimeInfo(const ServerClock& clock) const;

    std::string jingongid;
    std::string jingongname;
    int lv = 0;
    std::string initstr;
    std::string actionstr;
    DateTime time;
    int isvic = 0;  ///< 1 when the viewer's side won.
    bool iscanfuchou = false;
    std::string bp;
    std::string zbid;
    std::string jgname;
    std::string defname;
    int isjg = 0;  ///< 1 when the viewer's side attacked.
    std::string jdname;
};

}  // namespace kw::core
