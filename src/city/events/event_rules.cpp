/*
 * Decides what the events page lists and what its recharge pages show, reading the player's state
 * without changing it. The two recharge functions each pair a progress text with a range of
 * achievements picked by id. The banners and the panel share the test for a waiting reward, so
 * their badges agree.
 */
#include "city/events/event_rules.h"

#include <fmt/format.h>

#include <climits>

#include "core/records/achieve.h"
#include "core/records/huodonginfo.h"
#include "core/state/kw_manager.h"

namespace kw::city {
namespace {

constexpr int kTopRechargeReward = 10007, kTopRecharge = 1666;
/// The first of these that the store holds counts the opening recharge.
constexpr int kOpeningCounters[] = {20017, 20015, 20014, 20013, 20012, 20011, 20008, 20006, 20004};

// Both ends are included. The list is copied before the others are erased, so the state keeps its
// own list, while the records themselves are shared.
Records<core::Achieve> AchievementsFromTo(const core::KWManager& state, int firstId, int lastId) {
    Records<core::Achieve> found = state.achieves;
    std::erase_if(found, [&](const auto& achieve) { return achieve->id < firstId || achieve->id > lastId; });
    return found;
}

}  // namespace

Records<core::Huodonginfo> ListEvents(const core::KWManager& state) {
    Records<core::Huodonginfo> events;
    // The journey is no record from the server: it is made here, ahead of the timed events, while
    // the player holds exactly one of this item. Only its name and kind are filled in.
    if (state.GetDaojuNumByName("英雄启程") == 1) {
        core::Huodonginfo& journey = *events.emplace_back(std::make_shared<core::Huodonginfo>());
        journey.name = "英雄启程";
        journey.hdtype = "yingxiong";
    }
    std::ranges::copy_if(state.huodonginfo, std::back_inserter(events),
                         [&](const auto& event) { return event->IsInTime(state); });
    return events;
}

bool HasRewardWaiting(const core::Huodonginfo& event, const core::KWManager& state) {
    return event.name == "充值回馈" &&
           std::ranges::any_of(AchievementsFromTo(state, 10000, 10100), &core::Achieve::IsClaimable);
}

RechargeProgress RechargeRewards(const core::KWManager& state) {
    // The last reward's counter stands for the whole event and is capped for display: 300 gives
    // "300/1666", 2000 gives "1666/1666", and a missing record gives "0/1666".
    const auto top = state.GetAchieve(kTopRechargeReward);
    return {fmt::format("{}/{}", top ? std::min(top->tasknum, kTopRecharge) : 0, kTopRecharge),
            AchievementsFromTo(state, 10001, kTopRechargeReward)};
}

RechargeProgress OpeningRechargeRewards(const core::KWManager& state) {
    // The order of the table decides: if both 20017 and 20004 are held, 20017 is used. With none
    // held the text is "0".
    const auto counter =
        std::ranges::find_if(kOpeningCounters, [&](int id) { return state.GetAchieve(id) != nullptr; });
    return {std::to_string(counter == std::end(kOpeningCounters) ? 0 : state.GetAchieve(*counter)->tasknum),
            AchievementsFromTo(state, 20001, INT_MAX)};
}

}  // namespace kw::city
