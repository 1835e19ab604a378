#include <benchmark/benchmark.h>

#include "simulation/sample_battle.h"

namespace kw::simulation {
namespace {

constexpr std::uint64_t kSeed = 1;

/// A five against five from its start text to its end, records included.
void SimulateBattle(benchmark::State& state) {
    const std::string start = StartText(FiveAgainstFive());
    for (auto _ : state) benchmark::DoNotOptimize(SimulateToTheEnd(start, kSeed));
    state.counters["records"] = static_cast<double>(SimulateToTheEnd(start, kSeed).size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SimulateBattle);

/// That battle's records read back, with their bars and buffs.
void ReadBattle(benchmark::State& state) {
    const std::string text = core::ActionsToString(SimulateToTheEnd(StartText(FiveAgainstFive()), kSeed));
    for (auto _ : state) {
        for (const core::ZhandouAction& action : core::ReadActions(text)) {
            benchmark::DoNotOptimize(core::ReadBars(action.at));
            if (action.type != "end") benchmark::DoNotOptimize(core::ActionStatus(action.status));
        }
    }
}
BENCHMARK(ReadBattle);

}  // namespace
}  // namespace kw::simulation
