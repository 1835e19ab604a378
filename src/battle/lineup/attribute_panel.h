#pragma once

#include <vector>

#include "ui/fwd.h"
#include "ui/widget.h"

namespace kw::core {
class KWManager;
class WujiangUIPref;
struct Wujiang;
}  // namespace kw::core

namespace kw::battle {

/// A general's figure beside his level, stats and skills, over the line-up.
class AttributePanel : public ui::Widget<AttributePanel> {
public:
    explicit AttributePanel(const core::KWManager& state);

    void UpdateShowWujiangQingbao(const core::Wujiang& general);

private:
    /// A stat's value and grade, or a skill's name and level.
    struct Pair {
        ui::Label* first;
        ui::Label* second;
    };

    void AddStats();
    void AddSkills();
    void ShowStats(const core::Wujiang& general);
    void ShowSkills(const core::Wujiang& general);

    const core::KWManager& state_;
    core::WujiangUIPref& figure_;
    ui::Plate& plate_;
    ui::Row& head_;
    ui::Label& name_;
    ui::Label& lv;
    ui::Label& lvmax;
    ui::Label& exp;
    std::vector<Pair> stats_, skills_;
};

}  // namespace kw::battle
