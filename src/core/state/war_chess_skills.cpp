/*
 * Turns the code of a war-chess skill into the sentence shown for it. The code is cut at spaces:
 * its first part is sought among the fixed skills, and failing that the code must be a stat and a
 * whole number. The number then decides the role that the sentence names.
 */
#include "core/state/war_chess_skills.h"

#include <fmt/format.h>

#include "base/fields.h"
#include "base/lookup.h"

namespace kw::core {
namespace {

struct Wording {
    std::string_view name, text;
};

constexpr Wording kFixedSkills[] = {
    {"地形防御", "作为主将时，在优势地形上减伤+10%"},
    {"守卫", "为相邻友军承受攻击"},
    {"护卫范围", "作为主将时，护卫范围+1"},
    {"无视地形", "作为主将时，移动视障碍物为平地"},
    {"箭术", "作为主将时，攻击距离+1"},
    {"鼓舞", "作为主将时，治疗系数+10%"},
    {"输送", "作为主将时，待机给兵力最低友军回10%兵力周围无友军效果3倍"},
    {"增援", "作为主将时，回合开始时回复10%兵力"},
    {"移动", "作为主将时，移动距离+1"},
};

constexpr Wording kStats[] = {{"攻击", "我军攻击加"},
                              {"防御", "我军防御加"},
                              {"暴击", "我军暴击加"},
                              {"命中", "我军谋略命中加"},
                              {"抵抗", "我军谋略抵抗加"}};

/// Smaller bonuses are a deputy's.
constexpr int kLeastLeaderBonus = 10;

std::string Describe(const Fields& parts) {
    // A fixed skill is matched by the first part alone, so further parts don't matter to it.
    if (const Wording* skill = FindRow(kFixedSkills, &Wording::name, parts.View(0))) return std::string(skill->text);
    const auto bonus = parts.Count() == 2 ? TryParseInt(parts.View(1)) : std::nullopt;
    if (!bonus) return "";
    // "攻击 5" becomes 作为副将时我军攻击加5%, and "攻击 15" becomes 作为主将时我军攻击加15%.
    const std::string role = *bonus < kLeastLeaderBonus ? "作为副将时" : "作为主将时";
    const Wording* stat = FindRow(kStats, &Wording::name, parts.View(0));
    return stat ? fmt::format("{}{}{}%", role, stat->text, *bonus) : role;
}

}  // namespace

std::string GetStrByZhujiangji(std::string_view code) {
    const std::string description = Describe(Fields(code, ' '));
    // The suffix is left off an empty description, so that callers can still tell an unknown code
    // by its empty text.
    return description.empty() ? "" : description + "(战棋玩法)";
}

}  // namespace kw::core
