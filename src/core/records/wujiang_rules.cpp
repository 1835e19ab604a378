/*
 * Works out what a general is worth: its sort weights, dispatch score, training experience and the
 * level that such experience buys. Everything is derived on demand from the general's fields, and
 * nothing is changed. The skill tests parse the '=' texts anew, so the weight as material depends
 * on the level entries being in them.
 */
#include <algorithm>
#include <optional>

#include "base/fields.h"
#include "base/lookup.h"
#include "core/records/wujiang.h"

namespace kw::core {
namespace {

struct RarityWeights {
    std::string_view ur;
    int inLists = 0;
    int asMaterial = 0;
};
// The two columns run against each other: a rare general ranks high in lists but low as material.
constexpr std::array kRarityWeights{RarityWeights{"SSR", 400000, 100000}, RarityWeights{"SR", 300000, 200000},
                                    RarityWeights{"R", 200000, 300000}, RarityWeights{"N", 100000, 400000}};

constexpr int kLastPreviewedLevel = 40;

RarityWeights WeightsOf(std::string_view ur) {
    const auto* row = FindRow(kRarityWeights, &RarityWeights::ur, ur);
    return row ? *row : RarityWeights{};
}

std::optional<int> SkillLevel(const Fields& skill) { return skill.Has(1) ? TryParseInt(skill.View(1)) : std::nullopt; }

}  // namespace

int Wujiang::SpecialSkillStage(int fallback) const { return SkillLevel(Fields(skillsp, '=')).value_or(fallback); }

bool Wujiang::IsEquipedJianghun() const {
    return std::ranges::any_of(jianghunlist, [](const auto& soul) { return soul != nullptr; });
}

bool Wujiang::IsSkillMan(std::string_view skill) const {
    // While `isJuexing` is 0, the second and the special skill count as full.
    if (isJuexing == 0 && IsOneOf(skill, skill2, skillsp)) return true;
    const Fields parts(skill, '=');
    const auto skillLevel = SkillLevel(parts);
    // Name and level take two pieces, and the rest are level entries. "a=1=b=c" has 4 pieces, so
    // level 1 is below 2 and the skill can still rise.
    return !skillLevel || *skillLevel >= parts.Count() - 2;
}

int Wujiang::GetJiaquan(bool, std::string_view jiaquanpro) const {
    int weight = WeightsOf(ur).inLists + level * 20000 + njuexinglv * 50000 - wujiangid * 100 - 10000;
    if (ischangyong >= 1) weight += 10'000'000;
    if (pro == jiaquanpro && !zhenying.empty()) weight += 100'000'000;
    return weight;
}

int Wujiang::GetJiaquan(std::string_view trainedName) const {
    const int base = star * 10000 + level * 2000 + WeightsOf(ur).asMaterial + wujiangid * 100;
    if (name == trainedName) return IsAllskillMan() ? base - 2000 : base + 998000;
    if (IsOneOf(name, "校尉", "年迈校尉")) return base + 8000;
    if (name == "精英校尉") return 0;
    if (name == "百炼校尉") return IsAllskillNoSPMan() ? 0 : base + 898000;
    return base - 2000;
}

int Wujiang::GetWcd(std::string_view askedPro) const {
    const int stage = SpecialSkillStage(1);
    // Level 40 with 5 stars gives 55 / 3 = 18, and stage 4 adds 9 and then 1: 28, or 14 for
    // another profession.
    int score = GetTureLv() / 3 + 3 * stage - 3;
    if (stage == 4) ++score;
    if (ur == "R") score -= 5;
    return pro == askedPro ? score : score / 2;
}

int Wujiang::GetPeiyangExp() const {
    // At level 10 this is 11070, of which a general not named below gives two thirds, 7380.
    const int officer = 5920 + 515 * level;
    if (name == "年迈校尉") return 15 * officer;
    return IsOneOf(name, "校尉", "精英校尉") ? officer : 2 * officer / 3;
}

int Wujiang::WillLvupNum(int ex, ExpTable table) const {
    int reached = std::max(level, 1);
    while (ex >= GetExpByLevel(reached, name, table)) {
        ex -= GetExpByLevel(reached, name, table);
        // The step is counted before the loop stops, so a start at 40 or below can reach 41 before
        // the star cap applies.
        if (reached++ >= kLastPreviewedLevel) break;
    }
    return std::min(reached, LevelCap());
}

}  // namespace kw::core
