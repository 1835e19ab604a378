/*
 * Implements the widgets that present a general in detail: a stage with rank and level, a table of
 * stats and a bar of four skills. Each builds its children once and keeps pointers or references
 * to them, and UpdateShow rewrites their contents for another general. The stat table is driven by
 * kStats in both steps, so its lines and that array must stay in the same order. The wording and
 * the lock rules come from the detail rules, leaving the layout and visibility to be decided here.
 */
#include "generals/details/general_sheet.h"

#include "base/text.h"
#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "core/widgets/skill_disc.h"
#include "generals/training/training_rules.h"

namespace kw::generals {
namespace {

using core::Wujiang;

// Member pointers let one loop build and fill all the lines. The grade is null for a stat that has
// no grade field on the general.
struct Stat {
    std::string_view name, caption;
    StatForm form;
    int Wujiang::*value;
    int Wujiang::*bonus;
    /// The grade that the server gives it.
    std::string Wujiang::*grade = nullptr;
};

/// Line by line, in two columns.
constexpr Stat kStats[] = {
    {"str", "攻击", StatForm::Number, &Wujiang::str, &Wujiang::jhstr, &Wujiang::pjstr},
    {"crt", "暴击", StatForm::Chance, &Wujiang::crt, &Wujiang::jhcrt},
    {"hp", "兵力", StatForm::Number, &Wujiang::hp, &Wujiang::jhhp, &Wujiang::pjhp},
    {"crtd", "暴击伤害", StatForm::Percentage, &Wujiang::crtd, &Wujiang::jhcrtd},
    {"def", "防御", StatForm::Number, &Wujiang::def, &Wujiang::jhdef, &Wujiang::pjdef},
    {"hit", "谋略命中", StatForm::Chance, &Wujiang::hit, &Wujiang::jhhit},
    {"spd", "速度", StatForm::Number, &Wujiang::spd, &Wujiang::jhspd, &Wujiang::pjspd},
    {"resist", "谋略抵抗", StatForm::Chance, &Wujiang::resist, &Wujiang::jhresist},
};

// The labels inside a disc take these fixed names, whatever names the caller gives the discs
// themselves.
constexpr SkillBar::Names kSkillNames{"skill1", "skill2", "skill3", "skillsp"};
constexpr float kDiscDiameter = 52;

// A filled pjstr stands for the whole set of server grades. Without it, or for a stat with no
// grade field, the grade is worked out from the value, level and stars.
std::string GradeOf(const core::KWManager& state, const Wujiang& general, const Stat& stat) {
    if (stat.grade && !general.pjstr.empty()) return general.*stat.grade;
    return state.GetSLevel(general, stat.name, general.*stat.value, general.level, general.star);
}

ui::Label& AddPower(ui::Row& line) {
    line.Add<ui::Label>("caption", "战力", ui::kCaption).Muted();
    return line.Add<ui::Label>("power", ui::kStrong).Accent();
}

/// Two labels that read as one: the caption and its number.
ui::Label& AddNumber(ui::Row& line, std::string_view caption, std::string name) {
    auto& pair = line.Add<ui::Row>().Gap(2);
    pair.Add<ui::Label>("caption", caption, ui::kCaption).Muted();
    return pair.Add<ui::Label>(std::move(name));
}

}  // namespace

DetailStage::DetailStage(std::string_view sky, float height)
    : Widget(sky, "wjqbname", "zhiye", height),
      rankLine_(AddLine()),
      star(rankLine_.Add<ui::Stars>("star")),
      zhenying(rankLine_.Add<ui::Label>("zhenying", ui::kCaption).OneLine()),
      levelLine_(AddLine()),
      lv(AddNumber(levelLine_, "等级 ", "lv")),
      lvmax(AddNumber(levelLine_, "上限 ", "lvmax")),
      power(AddPower(AddLine())) {}

// The cap is passed in because callers don't all use the same rule; the codex gives the general's
// own LevelCap().
void DetailStage::UpdateShow(const Wujiang& general, int levelCap) {
    GeneralStage::UpdateShow(general);
    star.SetStars(general.star, kMostStars);
    zhenying.SetText(FactionText(general.zhenying));
    lv.SetText(general.level);
    lvmax.SetText(levelCap);
    power.SetText(general.zhandouli);
}

StatTable::StatTable(const core::KWManager& state, Style style) : Widget("stats"), state_(state), style_(style) {
    AsGrid(2).Gap(20, 2);
    for (const Stat& stat : kStats) {
        auto& row = Add<ui::Row>().Gap(6);
        Line& line = lines_.emplace_back();
        row.Add<ui::Label>("caption", stat.caption, ui::kCaption).Muted();
        // Attack, troops, defence and speed get a grade label in every style, critical rate in all
        // but the name card. For the rest line.grade stays null, which UpdateShow tests.
        if (stat.grade || (stat.name == "crt" && style != Style::NameCard)) {
            line.grade = &row.Add<ui::Label>(fmt::format("{}level", stat.name), ui::kCaption).Bold();
        }
        line.value = &row.Add<ui::Label>(std::string(stat.name), ui::kCaption).OneLine().RightAligned().Grow();
    }
}

void StatTable::UpdateShow(const Wujiang& general) {
    // Both functions take the same arguments, so the style is decided once for all lines. The
    // player's own table gets colours and the others plain text.
    const auto write = style_ == Style::Own ? ColouredStat : PlainStat;
    for (auto line = lines_.begin(); const Stat& stat : kStats) {
        line->value->SetText(write(stat.form, general.*stat.value, general.*stat.bonus));
        if (line->grade) core::ChangeSlevelColor(*line->grade, GradeOf(state_, general, stat));
        ++line;
    }
}

// The index runs from 0 but skills are numbered from 1, so i + 1 goes to the handler and to
// CaptionOfSkill. An empty onPick leaves the discs without a tap handler.
SkillBar::SkillBar(const Names& names, std::function<void(int)> onPick) : Widget("skills") {
    AsRow().Even();
    for (int i = 0; i < kSpecialSkill; ++i) {
        auto& disc = Add<core::SkillDisc>(std::string(names[i]), kDiscDiameter);
        disc.skillname.Rename(fmt::format("{}name", kSkillNames[i]));
        auto& level = disc.icon.Add<ui::Label>(fmt::format("{}level", kSkillNames[i]), ui::kSmall);
        level.Bold().Centred().Size(22).Skin("skin/round").At(ui::Anchor::BottomRight, 4, 2);
        if (onPick) disc.OnTap([onPick, i] { onPick(i + 1); });
        discs_[i] = &disc;
        levels_[i] = &level;
        locks_[i] = &disc.icon.Add<ui::Sprite>("lock", "icon/lock").Size(22).At(ui::Anchor::Centre);
    }
}

// A missing skill has no name and its disc is hidden. A locked one has a name but no level, so the
// disc stays with a lock in place of the level badge.
void SkillBar::UpdateShow(const Wujiang& general) {
    for (int i = 0; i < kSpecialSkill; ++i) {
        const auto [name, level] = CaptionOfSkill(general, i + 1);
        core::SkillDisc& disc = *discs_[i];
        disc.UpdateShow(name);
        disc.SetShown(!name.empty());
        // Comes after disc.UpdateShow so that the plain picture is the one that remains on a disc
        // without a level.
        if (level.empty()) disc.icon.SetPicture("skin/round");
        locks_[i]->SetShown(level.empty());
        levels_[i]->SetText(level);
        levels_[i]->SetShown(!level.empty());
    }
}

// Marks one disc and clears the others; a number outside 1 to 4 clears them all.
void SkillBar::Select(int number) {
    for (int i = 0; i < kSpecialSkill; ++i) discs_[i]->SetSelected(i + 1 == number);
}

}  // namespace kw::generals
