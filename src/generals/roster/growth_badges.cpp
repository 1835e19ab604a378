/*
 * Decides which generals may light a badge and whether there is anything to do for them. The watch
 * list is gathered in one pass over the roster, and the checks only read the state. Soul and
 * awakening checks are joined in HasGrowthWork, which CheckWjTanhao asks of the watched generals
 * until one says yes.
 */
#include "generals/roster/growth_badges.h"

#include <algorithm>

#include "base/lookup.h"
#include "core/state/kw_manager.h"
#include "generals/awakening/awakening_rules.h"

namespace kw::generals {
namespace {

using core::KWManager;
using core::Wujiang;

constexpr int kLowSoulLevel = 2;
constexpr int kGoldToStrengthen = 10000;

// Grows by three for each full ten levels and stops at 18: level 9 gives 6, level 25 gives 12,
// level 40 and above gives 18.
int WatchedCount(int playerLevel) { return 6 + 3 * std::clamp(playerLevel / 10, 0, 4); }

}  // namespace

// Keeps the highest levels without sorting. Once the list is full, a newcomer must be strictly
// higher than the lowest to replace him: against a lowest level of 20, another 20 is skipped and a
// 21 gets in. On a tie the general who comes earlier in the roster therefore stays.
WatchedGenerals::WatchedGenerals(const KWManager& state) {
    const int count = WatchedCount(state.userziyuan->lv);
    for (const auto& general : state.wujiangs) {
        if (std::ssize(watched_) == count) {
            const auto lowest = std::ranges::min_element(watched_, {}, &Wujiang::level);
            if ((*lowest)->level >= general->level) continue;
            watched_.erase(lowest);
        }
        watched_.push_back(general);
    }
}

bool WatchedGenerals::IsinBest5Wj(const Wujiang& wujiang) const {
    return FindRow(watched_, &Wujiang::id, wujiang.id) != nullptr;
}

bool CheckYijianEquipJianghunTanhao(const KWManager& state, const Wujiang& wujiang) {
    return std::ranges::any_of(state.jianghuns, [&](const auto& soul) {
        // Positions of souls count from 1 and the list from 0. The slot must exist and hold null
        // to count as empty.
        const auto* slot = ElementAt(wujiang.jianghunlist, soul->pos - 1);
        return slot && !*slot && soul->equipid.empty();
    });
}

bool CheckYijianqianghuaTanhao(const KWManager& state, const Wujiang& wujiang) {
    // An empty slot holds null, so it is ruled out before its level is read.
    const auto isLow = [](const auto& soul) { return soul && soul->level <= kLowSoulLevel; };
    return state.userziyuan->gold >= kGoldToStrengthen && std::ranges::any_of(wujiang.jianghunlist, isLow);
}

bool CheckJianghunTanhao(const KWManager& state, const Wujiang& wujiang) {
    return CheckYijianqianghuaTanhao(state, wujiang) || CheckYijianEquipJianghunTanhao(state, wujiang);
}

bool CheckJuexingTanhao(const KWManager& state, const Wujiang& wujiang) {
    // After the last stage there is no further step to look up, so this test has to come first.
    if (wujiang.njuexinglv >= kLastAwakeningStage) return false;
    const AwakeningStep step = StepFromStage(wujiang.njuexinglv, wujiang.pro);
    const auto isHeld = [&](const Material& need) { return state.GetDaojuNumByName(need.name) >= need.count; };
    // Holding exactly the needed count is enough, and a step without materials depends on the
    // level alone.
    return wujiang.level >= step.level && std::ranges::all_of(step.materials, isHeld);
}

bool HasGrowthWork(const KWManager& state, const Wujiang& wujiang) {
    return CheckJianghunTanhao(state, wujiang) || CheckJuexingTanhao(state, wujiang);
}

bool CheckWjTanhao(const KWManager& state) {
    const WatchedGenerals watched(state);
    return std::ranges::any_of(watched.All(), [&](const auto& general) { return HasGrowthWork(state, *general); });
}

}  // namespace kw::generals
