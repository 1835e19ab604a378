#pragma once

#include "ui/widgets/list.h"

namespace kw::core {

/// One attack in the log of an expedition or conquest stage: "level,name,damage,killed".
struct AttackLogLine {
    explicit AttackLogLine(std::string_view text);

    std::string level, name, damage;
    bool killed = false;
};

/// The row of such an attack. Fill a list of them from `ReadRecords<AttackLogLine>(text, '_')`.
class YuanzhengZhandoujiluPref : public ui::ListRow {
public:
    YuanzhengZhandoujiluPref();
    void UpdateShow(const std::shared_ptr<AttackLogLine>& line);

private:
    ui::Label& lvandname;
    ui::Label& zhansha;
    ui::Label& dmg;
};

}  // namespace kw::core
