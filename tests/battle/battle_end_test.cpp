/*
 * Plays battles to their end in a whole client and checks the way out: which screen follows, which
 * commands go to the server and what the result panel says. A test enters the game, opens a battle
 * or a replay with a start text and a string of actions, then waits, taps and reads the screen.
 * Names in ${...} stand for sample texts, and client.Sent() hands over the commands sent since it
 * was last read.
 */
#include <gmock/gmock.h>

#include "app/features.h"
#include "battle/playback/zhandou_manager.h"
#include "core/state/kw_manager.h"
#include "support/battles.h"

namespace kw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

void WaitUntilClosed(Client& client) {
    client.WaitUntil([&] { return !client.IsShown("zhandou"); });
}

TEST(BattleEnd, EveryKindTakesItsWayBack) {
    struct Case {
        std::string kind, screen, command;
    };
    const Case cases[] = {{"pve", "zhandoumap"},
                          {"tve", "zhandoumap"},
                          {"pvpzd", "zhandoumap"},
                          {"pvezhanyi", "kwgame"},
                          {"pveboss", "kwgame"},
                          {"pveyuanzheng", "kwgame"},
                          {"pvebagua", "kwgame"},
                          {"lianmengzhan", "kwgame"},
                          {"pvpjd", "kwgame"},
                          {"pvp", "kwgame"},
                          {"zhanqi", "zhanqi", "zhanqireceivefromplayer,getmsg"},
                          {"xieli", "", "xielizhandouover,"}};
    // Rows without a command leave it empty and skip that check. Exactly the named screen may be
    // open afterwards; for xieli, whose screen is empty, none of the three may be.
    for (const auto& [kind, screen, command] : cases) {
        SCOPED_TRACE(kind);
        auto client = Enter();
        for (const char* word : {"zhanqireceivefromplayer", "xielizhandouover"}) {
            client.Server().Always(word, sandbox::Reply::Silence());
        }
        OpenBattle(client, "${battle_start_" + kind + "}", "${battle_victory}");
        EXPECT_GE(client.Count("ZhandouWujiangManager"), 6);
        WaitUntilClosed(client);
        for (const char* root : {"zhandoumap", "kwgame", "zhanqi"}) EXPECT_EQ(client.IsShown(root), root == screen);
        if (!command.empty()) {
            EXPECT_THAT(client.Sent(), Contains(command));
        }
    }
}

TEST(BattleEnd, AnExpeditionCountsDownUntilTheRetreat) {
    auto client = Enter();
    client.Send("yuanzhengfight");
    // 2:49 or 2:50 is left after 10.5 seconds, as in a count from three minutes; either is
    // accepted because the moment falls between two whole seconds.
    client.Wait(10.5);
    EXPECT_EQ(client.Text("gongdam"), "2");
    EXPECT_THAT(client.Text("gongdas"), testing::AnyOf("49", "50"));
    client.Tap("chetuibtn");
    EXPECT_TRUE(client.IsShown("kwgame"));
    // Reading the list empties it, so the check below sees just the two seconds after the retreat.
    client.Sent();
    client.Wait(2);
    EXPECT_THAT(client.Sent(), testing::Not(Contains("teamwaitexcuting,")));
}

// The command that ends the battle is the one command sent, and the city opens once the curtain is
// tapped.
TEST(BattleEnd, TheArenaShowsItsResultUntilATap) {
    auto client = Enter();
    OpenBattle(client, "${battle_start_pvpjjc}", "${battle_defeat}");
    client.WaitUntilShown("pvpjieguointer");
    EXPECT_EQ(client.Text("pvpjieguoname1"), "吕奉先");
    client.Tap("curtain");
    EXPECT_THAT(client.Sent(), ElementsAre("pvpjjczhandouover,"));
    EXPECT_TRUE(client.IsShown("kwgame"));
}

TEST(BattleEnd, AResultOnTheFieldHidesTheStorysPanel) {
    auto client = Enter();
    // The scene's panel has faded in, and nothing faded it out again.
    const std::string actions = "#dead#111###$#end#1#甲_乙##vic";
    for (const bool replay : {false, true}) {
        replay ? OpenReplay(client, "${battle_replay_start}", actions)
               : OpenBattle(client, "${battle_start_pvpjjc}", actions);
        client.WaitUntilShown("curtain", 2);
        EXPECT_FALSE(client.IsShown("dialogueInter")) << replay;
        // Closes the result, so that the replay in the second round does not start on top of it.
        client.Tap("curtain");
    }
}

TEST(BattleEnd, AReplayNamesTheWinnerAndTheNextBattleIsLive) {
    auto client = Enter();
    // The end action names the winner and then the loser, 甲_乙, and the two labels repeat them in
    // that order.
    OpenReplay(client, "${battle_replay_start}", "#end#1#甲_乙##vic");
    EXPECT_FALSE(client.IsShown("chetuibtn"));
    client.WaitUntilShown("winl");
    EXPECT_EQ(client.Text("winl"), "甲胜利了!");
    EXPECT_EQ(client.Text("taopaol"), "乙逃跑了!");
    client.Tap("curtain");
    EXPECT_TRUE(client.IsShown("kwgame"));
    // The flag must be cleared on leaving, or the next battle would still count as a replay.
    // Watching one sends nothing to the server.
    EXPECT_FALSE(client.Game().state.ishuifang);
    EXPECT_THAT(client.Sent(), IsEmpty());
}

// Covers two bad start texts, unreadable actions, and a turn that the pvp sample cannot play. Each
// has to end at a curtain whose tap opens the city, which also lets the next case begin in the
// same client.
TEST(BattleEnd, ABattleThatCannotBePlayedLeavesAWayToTheCity) {
    auto client = Enter();
    client.ExpectErrors();
    for (const auto& [start, actions] : {std::pair{"x_pve", ""},
                                         {"1_pveboss_1+2", ""},
                                         {"${battle_start_pveboss}", "a#b#c"},
                                         {"${battle_start_pvp}", "${battle_turn}"}}) {
        OpenBattle(client, start, actions);
        client.WaitUntilShown("curtain");
        client.Tap("curtain");
        EXPECT_TRUE(client.IsShown("kwgame")) << start;
    }
}

// The sample turn stops and waits for the player. Tapping a figure sends the decision, after which
// the battle runs on by itself until it closes with the grade S.
TEST(BattleEnd, ADecisionCarriesTheSampleBattleOnToVictory) {
    auto client = Enter();
    for (const std::string kind : {"pvezhanyi", "pveboss"}) {
        OpenBattle(client, "${battle_start_" + kind + "}", "${battle_turn}");
        client.WaitUntilShown("wujianginfoframe");
        client.Tap("ZhandouWujiangManager#1");
        EXPECT_THAT(client.Sent(), Contains("sendexcute,3,突刺,6"));
        WaitUntilClosed(client);
        EXPECT_EQ(client.Game().state.zhandoupingjia, "S");
    }
}

}  // namespace
}  // namespace kw::test
