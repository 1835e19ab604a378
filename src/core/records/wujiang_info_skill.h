#pragma once

#include <string>
#include <string_view>

namespace kw::core {

struct Wujiang;

/// A row of the skill catalogue: the full skill texts of one general, whose own record carries only the levels.
struct WujiangInfoSkill {
    explicit WujiangInfoSkill(std::string_view row);

    int wujiangid = 0;
    std::string skill1, skill2, skill3, skillsp;

    /// Completes the skills of a general who has just been read.
    void GetWujiangByWujiang(Wujiang& general) const;
    /// Renews skills that were completed before, keeping their levels.
    void GetZjWujiangByWujiang(Wujiang& general) const;
};

}  // namespace kw::core
