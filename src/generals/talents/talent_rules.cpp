/*
 * Turns the packed text fields of a talent record into needs, costs and descriptions, and judges
 * them against the store. Needs and costs are parsed by ReadNeed, and the checks for lock and
 * upgrade are built on the parsed lists. The functions only read the talent and the state and
 * return values, so cells, badges and the pop-up can call them at each refresh.
 */
#include "generals/talents/talent_rules.h"

#include <limits>

#include "base/lookup.h"
#include "base/text.h"
#include "core/records/zhujue_tianfu_tree_node.h"
#include "core/state/kw_manager.h"
#include "generals/details/skill_text.h"

namespace kw::generals {
namespace {

// Used as the level of a needed talent whose entry has no readable number, so that the need counts
// as unmet.
constexpr int kOutOfReach = std::numeric_limits<int>::max();

/// "name", the separator and a number.
std::optional<TalentNeed> ReadNeed(std::string_view text, char separator) {
    // Gives nothing when the number is missing or unreadable, which leaves the fallback to the
    // caller: a general defaults to stage 1, a needed talent to kOutOfReach, and a cost voids the
    // whole list.
    const Fields fields(text, separator);
    const auto amount = fields.Has(1) ? TryParseInt(fields.View(1)) : std::nullopt;
    return amount ? std::optional(TalentNeed{fields.Text(0), *amount}) : std::nullopt;
}

TalentNeed NeededGeneral(const Talent& talent) {
    return ReadNeed(talent.qianzhiwujiang, '*').value_or(TalentNeed{talent.qianzhiwujiang, 1});
}

bool HasTalent(const TalentNeed& need, const core::KWManager& state) {
    const auto talent = state.GetTianfutree(need.name);
    return talent && talent->lv >= need.amount;
}

bool HasGeneral(const TalentNeed& need, const core::KWManager& state, int stageWithoutSkill) {
    const auto general = state.GetWujiangByName(need.name);
    return general && general->SpecialSkillStage(stageWithoutSkill) >= need.amount;
}

/// A skill that is not yet learnt is described at its first level.
TalentTexts DescribeSkill(const Talent& talent) {
    const SkillText skill(talent.skill);
    // Level 0 is described as level 1, while LevelLines below gets the true level.
    const int shown = std::max(talent.lv, 1);
    return {.now = skill.Read(shown, SkillText::kDescription) + skill.CooldownNote(shown),
            .next = Join(skill.LevelLines(talent.lv), "\n")};
}

}  // namespace

int TierOfPlace(int place) {
    constexpr std::array kFirstPlaces{8, 15, 22};
    constexpr int kLastOfSecondTier = 29;
    if (place == kLastOfSecondTier) return 1;
    // Counts the first places that are not above the given one: 7 gives tier 0, 8 gives 1, 15
    // gives 2 and 22 gives 3. Place 29 is taken out beforehand, as it would give 3 here.
    return static_cast<int>(std::ranges::upper_bound(kFirstPlaces, place) - kFirstPlaces.begin());
}

int ProfessionLevel(std::string_view profession, const core::KWManager& state) {
    return state.GetTianfuTreeLv(fmt::format("{}等级", profession));
}

bool IsProfessionOpen(std::string_view profession, const core::KWManager& state) {
    return profession == "剑" || state.GetDaojuNumByName(fmt::format("{}主角", profession)) == 1;
}

std::vector<TalentNeed> CostsOf(const Talent& talent) {
    const Fields entries(talent.needziyuannow, '_');
    std::vector<TalentNeed> costs;
    // Exactly two entries give two costs; with any other count the first alone is read. The text
    // "ax3_bx5" gives 3 of a and 5 of b.
    for (int i = 0; i < (entries.Count() == 2 ? 2 : 1); ++i) {
        const auto cost = ReadNeed(entries.View(i), 'x');
        if (!cost) return {};
        costs.push_back(*cost);
    }
    return costs;
}

std::vector<TalentNeed> NeededTalents(const Talent& talent) {
    std::vector<TalentNeed> needs;
    for (const std::string& entry : SplitNonEmpty(talent.qianzhinode, '_')) {
        needs.push_back(ReadNeed(entry, '=').value_or(TalentNeed{entry, kOutOfReach}));
    }
    return needs;
}

bool IsLocked(const Talent& talent, const core::KWManager& state) {
    if (!talent.qianzhiwujiang.empty() && !HasGeneral(NeededGeneral(talent), state, 1)) return true;
    // With no needed talents all_of is true, so the talent is open.
    return !std::ranges::all_of(NeededTalents(talent), [&](const TalentNeed& need) { return HasTalent(need, state); });
}

bool IsCanLvup(const Talent& talent, const core::KWManager& state) {
    if (talent.lv >= talent.lvmax || IsLocked(talent, state)) return false;
    const std::vector<TalentNeed> costs = CostsOf(talent);
    const auto held = [&](const TalentNeed& cost) { return state.GetDaojuNumByName(cost.name) >= cost.amount; };
    // The empty check matters because all_of accepts an empty list, and CostsOf returns one when a
    // cost cannot be read.
    return !costs.empty() && std::ranges::all_of(costs, held);
}

std::vector<Prerequisite> PrerequisitesOf(const Talent& talent, const core::KWManager& state) {
    std::vector<Prerequisite> lines;
    for (const TalentNeed& need : NeededTalents(talent)) {
        lines.push_back({fmt::format("{} {}级", need.name, need.amount), HasTalent(need, state)});
    }
    if (!talent.qianzhiwujiang.empty()) {
        const TalentNeed need = NeededGeneral(talent);
        lines.push_back({fmt::format("{} {}阶", need.name, need.amount), HasGeneral(need, state, -1)});
    }
    return lines;
}

TalentTexts Describe(const Talent& talent) {
    if (!talent.skill.empty()) return DescribeSkill(talent);
    const Fields parts(talent.desc, '=');
    // A desc of "A=B" at level 2 of 5 gives A for now and B under Lv.3/5. At the top level, or
    // without exactly two parts, next stays unset and the pop-up hides its plate.
    if (parts.Count() != 2 || talent.lv >= talent.lvmax) return {parts.Text(0)};
    return {parts.Text(0), LevelText(talent.lv + 1, talent.lvmax), parts.Text(1)};
}

std::string LevelText(int level, int top) { return fmt::format("Lv.{}/{}", level, top); }

}  // namespace kw::generals
