/*
 * Sorts a speciality's name into one of three groups, whose bonus is either the level itself or
 * read from a table by level.
 */
#include "core/state/specialities.h"

#include <array>

#include "base/lookup.h"

namespace kw::core {
namespace {

/// By level, from 0.
constexpr std::array kTacticBonuses{0, 5, 6, 7, 8, 9, 11, 13, 15, 17, 20};
// Level 6 gives 16 here, against 11 for a tactic.
constexpr std::array kMasteryBonuses{0, 5, 7, 9, 11, 13, 16, 19, 22, 25, 30};

constexpr auto kTactics = std::to_array<std::string_view>(
    {"对枪专长", "对骑专长", "对剑专长", "正面交锋", "高速移动", "先发制人", "压制射击", "运筹帷幄"});

}  // namespace

int GetZhuanjingNumByProNameAndLv(std::string_view pro, std::string_view name, int level) {
    // A name of another profession leaves this empty, so only the names shared by all professions
    // can still match.
    const std::string_view ofProfession = name.starts_with(pro) ? name.substr(pro.size()) : "";
    if (IsOneOf(ofProfession, "职进攻", "职守备", "职统帅")) return level;
    if (IsIn(name, kTactics)) return ElementOr(kTacticBonuses, level);
    if (ofProfession == "职领袖" || IsOneOf(name, "背水一战", "韬光养晦")) return ElementOr(kMasteryBonuses, level);
    return 0;
}

}  // namespace kw::core
