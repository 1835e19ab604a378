/*
 * Times frames of the largest account just after entering, without any input.
 */
#include "frames.h"

namespace kw::bench {
namespace {

void HubFrame(benchmark::State& state) {
    test::Client client = test::Enter(test::Player::Largest());
    TimeFrames(state, client);
}
BENCHMARK(HubFrame);

}  // namespace
}  // namespace kw::bench
