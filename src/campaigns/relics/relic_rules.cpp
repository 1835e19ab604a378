/*
 * Answers questions about relics from the state's clock and the player's record: which are open,
 * how many floors are cleared, and where a screen should start. Nothing here changes the state.
 */
#include "campaigns/relics/relic_rules.h"

#include "core/state/kw_manager.h"

namespace kw::campaigns {
namespace {

constexpr int kExemptDays = 8, kAllShrinesLevel = 30;
/// From Sunday to Saturday.
constexpr std::array kShrineOfDay{3, 1, 2, 1, 2, 1, 2}, kAncientRelicOfDay{4, 1, 2, 3, 1, 2, 3};

}  // namespace

bool IsIn7Day(const core::KWManager& state) {
    return (state.GetNowTime() - state.userziyuan->registertime).Days() < kExemptDays;
}

bool IsOpenToday(const Relic& relic, const core::KWManager& state) {
    // The weekday becomes a digit so that it can be sought in a text such as "0135": Wednesday
    // gives '3', which is found.
    const char today = static_cast<char>('0' + state.GetNowTime().DayOfWeek());
    return IsIn7Day(state) || relic.weekdays.find(today) != std::string_view::npos;
}

int FloorsCleared(const Relic& relic, const core::KWManager& state) {
    return relic.progress ? (*state.userziyuan).*relic.progress : state.GetDaojuNumByName(relic.lord);
}

// Below level 30 the answer is the first shrine even on a day when it is closed: on a Tuesday,
// level 29 gives 1 and level 30 gives 2.
int DefaultShrine(const core::KWManager& state) {
    return state.userziyuan->lv < kAllShrinesLevel ? 1 : kShrineOfDay[state.GetNowTime().DayOfWeek()];
}

int DefaultAncientRelic(const core::KWManager& state) { return kAncientRelicOfDay[state.GetNowTime().DayOfWeek()]; }

}  // namespace kw::campaigns
