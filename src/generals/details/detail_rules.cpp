#include "generals/details/detail_rules.h"

#include "base/fields.h"
#include "base/text.h"
#include "core/records/wujiang.h"
#include "core/records/zhandou_skill.h"
#include "core/state/passive_effects.h"

namespace kw::generals {
namespace {

using core::Wujiang;

/// The fields of one level's entry.
enum EntryField { kDescription = 2, kCooldown = 3, kSummary = 4, kCodexSummary = 6 };

std::string_view FieldOrBlank(const Fields& fields, int index) { return fields.Has(index) ? fields.View(index) : ""; }

std::string_view TextOfSkill(const Wujiang& general, int number) {
    const std::array<std::string_view, kSpecialSkill> texts{general.skill1, general.skill2, general.skill3,
                                                            general.skillsp};
    return texts.at(number - 1);
}

/// One of a general's skills: "name=level=entry=entry…". The special skill has an entry for every two stages.
class Skill {
public:
    Skill(const Wujiang& general, int number) : parts_(TextOfSkill(general, number), '='), number_(number) {}

    std::string_view Name() const { return parts_.View(0); }
    std::string_view LevelText() const { return FieldOrBlank(parts_, 1); }
    int Level() const { return TryParseInt(LevelText()).value_or(0); }
    int Entries() const { return parts_.Count() - 2; }
    int CurrentEntry() const { return number_ == kSpecialSkill ? (Level() + 1) / 2 : Level(); }
    int FirstLevelOf(int entry) const { return number_ == kSpecialSkill ? 2 * entry - 1 : entry; }

    /// Counted from 1.
    std::string_view Entry(int entry) const { return entry >= 1 ? FieldOrBlank(parts_, entry + 1) : ""; }
    std::string Read(int entry, EntryField field) const {
        return std::string(FieldOrBlank({Entry(entry), '+'}, field));
    }

private:
    Fields parts_;
    int number_;
};

std::string Green(std::string_view text) { return fmt::format("[00FF00]{}[-]", text); }

std::string_view UnitOf(StatForm form) { return form == StatForm::Number ? "" : "%"; }

std::string BonusText(StatForm form, int bonus) { return bonus > 0 ? fmt::format("+{}{}", bonus, UnitOf(form)) : ""; }

int StageThatUnlocks(int number) { return number == kSpecialSkill ? 2 : number == 2 ? 1 : 0; }

}  // namespace

std::string FactionText(std::string_view zhenying) {
    constexpr int kMostFactions = 3;
    return Fields(zhenying, ',').Count() <= kMostFactions ? ReplaceAll(zhenying, ",", " ") : "";
}

int ShownLevelCap(const Wujiang& general, int playerLevel) {
    return general.isnew ? std::min(playerLevel + 1, 10 * general.star) : general.LevelCap();
}

std::string ColouredStat(StatForm form, int value, int bonus) {
    if (form != StatForm::Chance) return fmt::format("{}{}{}", value, UnitOf(form), Green(BonusText(form, bonus)));
    const int sum = value + bonus;
    return sum > 99 ? fmt::format("[FF0000]{}%[-]", sum) : fmt::format("{}%", sum);
}

std::string PlainStat(StatForm form, int value, int bonus) {
    return fmt::format("{}{}{}", value, UnitOf(form), BonusText(form, bonus));
}

SkillCaption CaptionOfSkill(const Wujiang& general, int number) {
    if (TextOfSkill(general, number).empty()) return {};
    const int needed = StageThatUnlocks(number);
    if (needed > 0 && (general.isnew ? general.njuexinglv : general.isJuexing) < needed) return {"未解锁", ""};
    const Skill skill(general, number);
    return {std::string(skill.Name()), std::string(skill.LevelText())};
}

std::string SkillLevelText(const Wujiang& general, int number) {
    const std::string_view level = Skill(general, number).LevelText();
    return level.empty() ? "" : fmt::format("Lv.{}", level);
}

std::vector<std::string> SkillTableRows(const Wujiang& general, int number) {
    const Skill skill(general, number);
    const int current = skill.CurrentEntry();
    std::vector<std::string> rows{skill.Read(current, kDescription)};
    const std::string cooldown = skill.Read(current, kCooldown);
    if (!cooldown.empty() && cooldown != "0") rows.push_back(Green(fmt::format("（冷却{}回合）", cooldown)) + "    ");
    rows.emplace_back();
    for (int entry = 2; entry <= skill.Entries(); ++entry) {
        const std::string row = fmt::format("{}级 {}", skill.FirstLevelOf(entry), skill.Read(entry, kSummary));
        rows.push_back(entry == current ? Green(row) : row);
    }
    return rows;
}

std::array<std::string, 6> CodexSkillLines(const Wujiang& general, int number) {
    constexpr int kLastListedLevel = 5;
    const Skill skill(general, number);
    std::array<std::string, 6> lines{skill.Read(skill.Level(), kDescription), skill.Read(skill.Level(), kSummary)};
    if (skill.Entries() == 1) lines[2] = "此技能不可升级";
    for (int level = 2; level <= std::min(skill.Entries(), kLastListedLevel); ++level) {
        lines[level] = fmt::format("Lv.{} {}", level, skill.Read(level, kCodexSummary));
    }
    return lines;
}

std::optional<CommanderBonus> CommanderBonusOf(const Wujiang& general) {
    const Skill skill(general, kSpecialSkill);
    const std::string_view entry = skill.Entry(skill.CurrentEntry());
    if (general.zhenying.empty() || entry.empty()) return std::nullopt;
    const core::ZhandouSkill battleSkill(fmt::format("+{}", entry), false);
    if (!core::HasTheBeidongXiaoguoType("主将技", battleSkill)) return std::nullopt;
    const std::string effect = core::GetTheBeidongXiaoguoType("主将技", battleSkill);
    const Fields parts(effect, '>');
    return CommanderBonus{fmt::format("{}+{}%", parts.View(0), parts.View(1)),
                          std::string(FirstCharacter(parts.View(2)))};
}

}  // namespace kw::generals
