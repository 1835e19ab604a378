/*
 * Turns a general's raw fields into the texts that the detail views display. The skill functions
 * all go through SkillOf, which picks the text by number, and then read the entry for a level from
 * it. Nothing here keeps state or changes the general, so each result depends on the arguments
 * alone.
 */
#include "generals/details/detail_rules.h"

#include "base/fields.h"
#include "base/text.h"
#include "core/records/wujiang.h"
#include "core/records/zhandou_skill.h"
#include "core/state/passive_effects.h"
#include "generals/details/skill_text.h"

namespace kw::generals {
namespace {

using core::Wujiang;

// Numbers run from 1 to kSpecialSkill; any other makes at() throw std::out_of_range.
std::string_view TextOfSkill(const Wujiang& general, int number) {
    const std::array<std::string_view, kSpecialSkill> texts{general.skill1, general.skill2, general.skill3,
                                                            general.skillsp};
    return texts.at(number - 1);
}

SkillText SkillOf(const Wujiang& general, int number) {
    return SkillText(TextOfSkill(general, number), number == kSpecialSkill ? 2 : 1);
}

std::string Green(std::string_view text) { return fmt::format("[00FF00]{}[-]", text); }

std::string_view UnitOf(StatForm form) { return form == StatForm::Number ? "" : "%"; }

std::string BonusText(StatForm form, int bonus) { return bonus > 0 ? fmt::format("+{}{}", bonus, UnitOf(form)) : ""; }

// Skills 1 and 3 need no awakening, skill 2 needs stage 1 and the special skill stage 2.
int StageThatUnlocks(int number) { return number == kSpecialSkill ? 2 : number == 2 ? 1 : 0; }

}  // namespace

// Up to three factions are listed with spaces, so "a,b,c" becomes "a b c"; four or more give an
// empty text.
std::string FactionText(std::string_view zhenying) {
    constexpr int kMostFactions = 3;
    return Fields(zhenying, ',').Count() <= kMostFactions ? ReplaceAll(zhenying, ",", " ") : "";
}

// For a new-style general of 6 stars, a player at level 35 sees min(36, 60) = 36, and one at level
// 80 sees 60.
int ShownLevelCap(const Wujiang& general, int playerLevel) {
    return general.isnew ? std::min(playerLevel + 1, 10 * general.star) : general.LevelCap();
}

// A chance is written as one sum, in red above 99: 90 and 12 give a red 102%, while 99% stays
// plain. The other forms keep the value and put the bonus behind it in green.
std::string ColouredStat(StatForm form, int value, int bonus) {
    if (form != StatForm::Chance) return fmt::format("{}{}{}", value, UnitOf(form), Green(BonusText(form, bonus)));
    const int sum = value + bonus;
    return sum > 99 ? fmt::format("[FF0000]{}%[-]", sum) : fmt::format("{}%", sum);
}

std::string PlainStat(StatForm form, int value, int bonus) {
    return fmt::format("{}{}{}", value, UnitOf(form), BonusText(form, bonus));
}

// Three outcomes: no skill gives two empty strings, a locked skill a name without a level, and an
// open one both. SkillBar tells them apart by which string is empty.
SkillCaption CaptionOfSkill(const Wujiang& general, int number) {
    if (TextOfSkill(general, number).empty()) return {};
    const int needed = StageThatUnlocks(number);
    // The stage is kept in a different field for new-style generals. At stage 1 skill 2 is open
    // and the special skill still locked.
    if (needed > 0 && (general.isnew ? general.njuexinglv : general.isJuexing) < needed) return {"未解锁", ""};
    const SkillText skill = SkillOf(general, number);
    return {std::string(skill.Name()), std::string(skill.LevelText())};
}

std::string SkillLevelText(const Wujiang& general, int number) {
    const std::string_view level = SkillOf(general, number).LevelText();
    return level.empty() ? "" : fmt::format("Lv.{}", level);
}

std::vector<std::string> SkillTableRows(const Wujiang& general, int number) {
    const SkillText skill = SkillOf(general, number);
    const int current = skill.CurrentEntry();
    std::vector<std::string> rows{skill.Read(current, SkillText::kDescription)};
    if (std::string note = skill.CooldownNote(current); !note.empty()) rows.push_back(std::move(note));
    // The empty row is the gap before the level lines.
    rows.emplace_back();
    std::ranges::move(skill.LevelLines(current), std::back_inserter(rows));
    return rows;
}

std::array<std::string, 6> CodexSkillLines(const Wujiang& general, int number) {
    constexpr int kLastListedLevel = 5;
    const SkillText skill = SkillOf(general, number);
    std::array<std::string, 6> lines{skill.Read(skill.Level(), SkillText::kDescription),
                                     skill.Read(skill.Level(), SkillText::kSummary)};
    if (skill.Entries() == 1) lines[2] = "此技能不可升级";
    for (int level = 2; level <= std::min(skill.Entries(), kLastListedLevel); ++level) {
        lines[level] = fmt::format("Lv.{} {}", level, skill.Read(level, SkillText::kCodexSummary));
    }
    return lines;
}

// Gives nothing unless the general has a faction, his special skill has an entry and that entry
// holds the commander effect.
std::optional<CommanderBonus> CommanderBonusOf(const Wujiang& general) {
    const SkillText skill = SkillOf(general, kSpecialSkill);
    const std::string_view entry = skill.Entry(skill.CurrentEntry());
    if (general.zhenying.empty() || entry.empty()) return std::nullopt;
    const core::ZhandouSkill battleSkill(fmt::format("+{}", entry), false);
    if (!core::HasTheBeidongXiaoguoType("主将技", battleSkill)) return std::nullopt;
    const std::string effect = core::GetTheBeidongXiaoguoType("主将技", battleSkill);
    // The effect has three parts: X>20>YZ gives the effect "X+20%" and the range "Y".
    const Fields parts(effect, '>');
    return CommanderBonus{fmt::format("{}+{}%", parts.View(0), parts.View(1)),
                          std::string(FirstCharacter(parts.View(2)))};
}

}  // namespace kw::generals
