/*
 * Builds scenes that can be kept moving for as long as a caller wants. An opener puts the client
 * into a battle or onto a board and returns a step; calling that step repeatedly starts the motion
 * again once the last round has ended. The steps hold references into the client, so it must
 * outlive them.
 */
#include "support/motion.h"

#include "app/features.h"
#include "battle/playback/zhandou_manager.h"
#include "maps/warchess/rules/server_xunlu.h"
#include "support/battles.h"
#include "support/war_chess.h"
#include "support/war_chess_boards.h"

namespace kw::test {
namespace {

constexpr int kArmiesPerSide = 10;

}  // namespace

std::string WarChessBoard(int side) {
    constexpr const char* kGround[] = {"林", "矮坡", "山地", "营寨"};
    maps::TestTerrain terrain;
    for (int cell = 0; cell < side * side; cell += 3) {
        // Keeps y 0, 1 and the last two plain, so armies start on clear cells. On side 20, cell 3
        // is {0, 3} and gets kGround[1], while cell 18 is skipped.
        if (cell % side > 1 && cell % side < side - 2) terrain[{cell / side, cell % side}] = kGround[cell / 3 % 4];
    }
    std::vector<maps::TestArmy> armies;
    for (int index = 0; index < kArmiesPerSide; ++index) {
        // Needs a side of at least 10, or armies fall off the board.
        armies.push_back({1 + index, index, 0, 1, "枪", 6});
        armies.push_back({21 + index, side - 1 - index, side - 1, 10, "骑", 6});
    }
    return maps::MapText(side, side, armies, terrain);
}

std::function<void()> StartMelee(Client& client) {
    std::string entries;
    for (int striker = 1; striker <= battle::kLastOrdinaryPosition; ++striker) {
        // Pairs the ends: 1 strikes the last position, and the last strikes 1.
        const int target = battle::kLastOrdinaryPosition + 1 - striker;
        entries += fmt::format("攻击动作+{0}+{1}+|血量变化+{1}+减+{2}|", striker, target, 100 + striker);
    }
    std::string melee = Sample(client, "#newzhandouattack#1#" + entries + "##3_0|0|0|0_${battle_buffs}");
    OpenBattle(client, "${battle_start_pvezhanyi}", melee);
    battle::Playhead& playhead = client.Features().battle.playback->playhead;
    return [&playhead, melee = std::move(melee)] {
        if (playhead.zdactionList.empty()) playhead.GetActionList(melee, true);
    };
}

std::function<void()> StartWalking(Client& client) {
    maps::ZhanqiMapManager& board = BoardOf(client);
    board.OpenZhanqi("initmap>" + WarChessBoard(20) + ">1$statuschange>>1");
    PlayOn(client);
    return [&board] {
        if (board.IsIdle()) board.GetActionList("move>5*1*1>1$daiji>1*5*1>1$move>0*0*1>1$daiji>1*0*0>1");
    };
}

}  // namespace kw::test
