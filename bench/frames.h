#pragma once

#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "support/client.h"

namespace kw::bench {

/// Times frames of the client as it stands: `step`, which may move the pointer, then one update and one full draw.
/// To queue input without running a frame of its own, give it to client.Game().scene.
inline void TimeFrames(benchmark::State& state, test::Client& client, const std::function<void()>& step = {}) {
    drive::Driver& driver = client.Driver();
    driver.Draw();  // Fills the caches.
    for (auto _ : state) {
        if (step) step();
        driver.Frames(1);
        driver.Draw();
    }
    if (!client.Errors().empty()) state.SkipWithError(client.Errors().front().c_str());
}

}  // namespace kw::bench
