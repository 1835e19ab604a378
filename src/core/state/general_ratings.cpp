#include <algorithm>
#include <cmath>

#include "base/exchange_sort.h"
#include "base/lookup.h"
#include "core/state/kw_manager.h"

namespace kw::core {
namespace {

constexpr std::size_t kDispatchSize = 4;
constexpr int kLastSkillStage = 7;

/// Stats that grow are graded by what they would be at this level without stars.
constexpr int kGradedLevel = 70;

struct StatScale {
    std::string_view stat;
    /// The least values for "S", "A", "B" and "C".
    std::array<int, 4> least;
    /// For a stat that grows: its factor for each level, and the speciality that raises it.
    float growth = 0;
    std::string_view speciality = {};
};
constexpr auto kStatScales = std::to_array<StatScale>({
    {"spd", {110, 105, 100, 95}},
    {"crt", {10, 8, 5, 3}},
    {"str", {3001, 2701, 2401, 2101}, 1.0528f, "职进攻"},
    {"hp", {12701, 11201, 10101, 9001}, 1.041f, "职统帅"},
    {"def", {481, 441, 401, 361}, 1.0305f, "职守备"},
});

/// The percentage that the four awakening branches have added.
int AwakeningPercent(const Wujiang& general) {
    const Fields fields(general.juexinginfo, '=');
    const auto branch = [&](int index) { return fields.Has(index) ? TryParseInt(fields.View(index)).value_or(0) : 0; };
    const int attack = branch(5);
    const int allBranches = branch(1) + branch(3) + attack + branch(7) >= 40 ? 5 : 0;
    return (attack < 6 ? attack : 2 * attack - 5) + allBranches;
}

/// The value without what the awakening and the special skill's stage have done to it.
int WithoutTraining(const Wujiang& general, int value) {
    const int stage = general.SpecialSkillStage(1);
    const int awakened = AwakeningPercent(general) + 100;
    return stage <= 3 ? Divide(Divide(value * 10000, awakened), 5 * stage + 75) : Divide(value * 100, awakened);
}

}  // namespace

std::string KWManager::GetSLevel(const Wujiang& general, std::string_view stat, int value, int level, int star) const {
    const StatScale* scale = FindRow(kStatScales, &StatScale::stat, stat);
    if (!scale) return "S";
    if (!scale->speciality.empty()) {
        const float factor = std::pow(scale->growth, static_cast<float>(kGradedLevel - level - 5 * star));
        const int grown = Truncate(factor * static_cast<float>(value));
        const int speciality = GetDaojuNumByName(general.pro + std::string(scale->speciality));
        value = Divide(WithoutTraining(general, grown) * 100, speciality + 100);
    }
    const auto missed = std::ranges::count_if(scale->least, [value](int least) { return value < least; });
    return {"SABCD"[missed]};
}

ExpTable KWManager::CurrentExpTable() const {
    return GetDaojuNumByName("战棋") > 0 ? ExpTable::WarChess : ExpTable::Classic;
}

int KWManager::GetExpByLevel(int level, std::string_view name) const {
    return core::GetExpByLevel(level, name, CurrentExpTable());
}

bool KWManager::CanEnterjiyi() const {
    return std::ranges::any_of(wujiangs, [](const auto& general) {
        return general->zhenying.empty() && general->SpecialSkillStage(0) == kLastSkillStage;
    });
}

Records<Wujiang> KWManager::GetMax4Weipai(std::string_view pro) const {
    const auto score = [pro](const std::shared_ptr<Wujiang>& general) { return general->GetWcd(pro); };
    Records<Wujiang> best;
    for (const auto& general : wujiangs) {
        if (general->zhenying.empty()) continue;
        if (best.size() == kDispatchSize) {
            const auto weakest = std::ranges::min_element(best, {}, score);
            if (score(*weakest) >= score(general)) continue;
            best.erase(weakest);
        }
        best.push_back(general);
    }
    ExchangeSort(best, score);
    return best;
}

}  // namespace kw::core
