#include "support/war_chess.h"

#include "frames.h"
#include "maps/warchess/rules/server_xunlu.h"
#include "support/war_chess_boards.h"

namespace kw::bench {
namespace {

constexpr int kArmiesPerSide = 10;

/// A square board strewn with rough ground, with ten armies along its lower edge and ten along its upper.
std::string BoardText(int side) {
    constexpr const char* kGround[] = {"林", "矮坡", "山地", "营寨"};
    maps::TestTerrain terrain;
    for (int cell = 0; cell < side * side; cell += 3) {
        if (cell % side > 1 && cell % side < side - 2) terrain[{cell / side, cell % side}] = kGround[cell / 3 % 4];
    }
    std::vector<maps::TestArmy> armies;
    for (int index = 0; index < kArmiesPerSide; ++index) {
        armies.push_back({1 + index, index, 0, 1, "枪", 6});
        armies.push_back({21 + index, side - 1 - index, side - 1, 10, "骑", 6});
    }
    return maps::MapText(side, side, armies, terrain);
}

void ReadBoard(benchmark::State& state, int side) {
    const std::string text = BoardText(side);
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
    const maps::ZhanqiAction request("chongfeng", "21*" + BoardText(20));
    for (auto _ : state) benchmark::DoNotOptimize(maps::AnswerComputerRequest(request));
}
BENCHMARK(WarChessAnswer);

/// An army walks to and fro on a 20 × 20 board.
void WarChessFrame(benchmark::State& state) {
    auto client = test::Enter();
    maps::ZhanqiMapManager& board = test::BoardOf(client);
    board.OpenZhanqi("initmap>" + BoardText(20) + ">1$statuschange>>1");
    test::PlayOn(client);
    TimeFrames(state, client, [&] {
        if (board.IsIdle()) board.GetActionList("move>5*1*1>1$daiji>1*5*1>1$move>0*0*1>1$daiji>1*0*0>1");
    });
}
BENCHMARK(WarChessFrame);

}  // namespace
}  // namespace kw::bench
