#pragma once

#include <array>

#include "generals/details/detail_rules.h"
#include "generals/roster/general_stage.h"
#include "ui/widgets/boxes.h"

// The parts that the stats tab, the codex's details and another player's general have in common.
namespace kw::core {
class KWManager;
class SkillDisc;
}  // namespace kw::core

namespace kw::generals {

/// The stage with a general's stars, factions, level and power.
class DetailStage : public ui::Widget<DetailStage, GeneralStage> {
public:
    explicit DetailStage(std::string_view sky, float height = kHeight);

    void UpdateShow(const core::Wujiang& general, int levelCap);

private:
    ui::Row& rankLine_;
    ui::Stars& star;
    ui::Label& zhenying;
    ui::Row& levelLine_;
    ui::Label& lv;
    ui::Label& lvmax;
    ui::Label& power;
};

/// A general's eight stats, five of them with a grade.
class StatTable : public ui::Widget<StatTable, ui::Plate> {
public:
    enum class Style { Own, Codex, NameCard };

    StatTable(const core::KWManager& state, Style style);

    void UpdateShow(const core::Wujiang& general);

private:
    struct Line {
        ui::Label* value = nullptr;
        ui::Label* grade = nullptr;
    };

    const core::KWManager& state_;
    Style style_;
    std::vector<Line> lines_;
};

/// A general's four skills in a row.
class SkillBar : public ui::Widget<SkillBar> {
public:
    using Names = std::array<std::string_view, kSpecialSkill>;

    /// Without an action the discs are only pictures.
    SkillBar(const Names& names, std::function<void(int number)> onPick);

    void UpdateShow(const core::Wujiang& general);
    void Select(int number);

private:
    std::array<core::SkillDisc*, kSpecialSkill> discs_{};
    std::array<ui::Label*, kSpecialSkill> levels_{};
    std::array<ui::Node*, kSpecialSkill> locks_{};
};

}  // namespace kw::generals
