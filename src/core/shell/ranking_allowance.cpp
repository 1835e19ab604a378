/*
 * Counts queries in a window that restarts with the first query after it has run out, not at fixed
 * times.
 */
#include "core/shell/ranking_allowance.h"

#include "platform/clock.h"

namespace kw::core {
namespace {

constexpr std::int64_t kWindowMillis = 60'000;
constexpr int kQueriesPerWindow = 10;

}  // namespace

RankingAllowance::RankingAllowance(const platform::Clock& clock)
    : clock_(clock), lastgetpaihang(clock.NowMillis()), shengyupaihangtimes(kQueriesPerWindow) {}

bool RankingAllowance::TryQuery() {
    if (clock_.NowMillis() - lastgetpaihang >= kWindowMillis) {
        lastgetpaihang = clock_.NowMillis();
        // The query that opens a window is not counted. The constructor's window has no such
        // query, so it allows ten and later ones eleven.
        shengyupaihangtimes = kQueriesPerWindow;
        return true;
    }
    if (shengyupaihangtimes <= 0) return false;
    --shengyupaihangtimes;
    return true;
}

}  // namespace kw::core
