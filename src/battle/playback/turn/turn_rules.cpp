/*
 * Answers questions about skills, professions and strategies from fixed tables and the records
 * passed in, and keeps no state. AimOf and CanBeRevived decide who can be a target, and the result
 * of Kezhi is the index that ArrowColour takes.
 */
#include "battle/playback/turn/turn_rules.h"

#include "base/lookup.h"

namespace kw::battle {
namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// The first of a pair counters the second. 剑, 枪 and 骑 form a ring; 弓 counters 策 and is countered
// by none.
constexpr Pair kCounters[] = {{"剑", "枪"}, {"枪", "骑"}, {"骑", "剑"}, {"弓", "策"}};
constexpr Colour kArrowColours[] = {{1, 0, 0}, {1, 0.78f, 0.01f}, {0.01f, 1, 0}};

}  // namespace

std::vector<core::ZhandouSkill> NamedSkills(const core::ZhandouWujiang& unit) {
    std::vector<core::ZhandouSkill> skills;
    // Unnamed slots are skipped, so an index here need not be a button: without a second skill,
    // the third lands at 1.
    for (const auto slot : kSkillSlots) {
        if (!(unit.*slot).skillname.empty()) skills.push_back(unit.*slot);
    }
    return skills;
}

int TurnsToCharge(const core::ZhandouSkill& skill) {
    return skill.nowcd < 0 || skill.IsCharged() ? 0 : skill.needcd - skill.nowcd;
}

Aim AimOf(const core::ZhandouSkill& skill) {
    if (IsOneOf(skill.type, "dantidmg", "aoedmg", "attack", "chaofeng", "shuimian")) return Aim::Enemies;
    if (IsOneOf(skill.type, "huifu", "latiao", "dun", "buff", "actionnow", "dehp")) return Aim::Allies;
    // A type in none of the lists, such as the passive "beidong", is aimed at nobody.
    return skill.type == "fuhuo" ? Aim::FallenAllies : Aim::Nobody;
}

bool CanBeRevived(const core::ZhandouWujiang& unit) {
    return unit.status == "dead" && unit.skillsp.skillname != "太平清领";
}

int Kezhi(std::string_view actor, std::string_view target) {
    if (IsIn(Pair{actor, target}, kCounters)) return 2;
    return IsIn(Pair{target, actor}, kCounters) ? 0 : 1;
}

// The index is not checked, so `kezhi` must be 0, 1 or 2.
Colour ArrowColour(int kezhi) { return kArrowColours[kezhi]; }

std::string_view NextStrategy(std::string_view strategy) {
    return strategy == "谋略" ? "谋略2" : strategy == "谋略2" ? "普通" : "谋略";
}

int StrategyCode(std::string_view strategy) { return strategy == "谋略" ? 0 : strategy == "谋略2" ? 2 : 1; }

}  // namespace kw::battle
