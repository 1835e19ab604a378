#include "frames.h"
#include "support/motion.h"

namespace kw::bench {
namespace {

/// Ten figures with buffs strike at each other, again and again, and each blow shows its number.
void BattleFrame(benchmark::State& state) {
    auto client = test::Enter();
    TimeFrames(state, client, test::StartMelee(client));
}
BENCHMARK(BattleFrame);

}  // namespace
}  // namespace kw::bench
