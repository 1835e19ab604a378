#include "frames.h"
#include "maps/warchess/rules/server_xunlu.h"
#include "maps/warchess/rules/zhanqi_action.h"
#include "support/motion.h"

namespace kw::bench {
namespace {

void ReadBoard(benchmark::State& state, int side) {
    const std::string text = test::WarChessBoard(side);
    for (auto _ : state) {
        maps::ZhanqiMap map(text);
        benchmark::DoNotOptimize(map);
    }
}

void WarChessMap15(benchmark::State& state) { ReadBoard(state, 15); }
BENCHMARK(WarChessMap15);

void WarChessMap30(benchmark::State& state) { ReadBoard(state, 30); }
BENCHMARK(WarChessMap30);

/// The dearest answer: a charge that finds nobody in reach and searches from corner to corner.
void WarChessAnswer(benchmark::State& state) {
    const maps::ZhanqiAction request("chongfeng", "21*" + test::WarChessBoard(20));
    for (auto _ : state) benchmark::DoNotOptimize(maps::AnswerComputerRequest(request));
}
BENCHMARK(WarChessAnswer);

/// An army walks to and fro on a 20 × 20 board.
void WarChessFrame(benchmark::State& state) {
    auto client = test::Enter();
    TimeFrames(state, client, test::StartWalking(client));
}
BENCHMARK(WarChessFrame);

}  // namespace
}  // namespace kw::bench
