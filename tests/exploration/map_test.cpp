/*
 * Plays the exploration map against the sandbox server and checks both sides: what the screen
 * shows and which requests went out. A step slides the army to a cell, reports it with clicknode
 * and acts on the reply, which may bring a dialogue, a fight, an alarm or the end of the map.
 * Tests script single replies with Once, which has to come before the action that asks for them.
 * One gate, isSending, holds back further requests while a reply is due, and several tests turn on
 * when it opens.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/features.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/map_info.h"
#include "core/records/team.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "maps/exploration/zhandou_map_manager.h"
#include "support/battles.h"
#include "support/exploring.h"
#include "ui/node.h"

namespace kw::test {
namespace {

using sandbox::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

/// In the camp at (1,1), with the opening dialogue over.
Client OnMap(const Player& player = Player()) {
    auto client = Enter(player);
    LaunchMap(client);
    client.Tap("Tiaoguo");
    // Discards the requests made while opening the map, so a test's first check of Sent() sees
    // only its own.
    client.Sent();
    return client;
}

/// Answers the next step with that reply.
void StepInto(Client& client, Reply reply) {
    // Queued before the walk, because the step sends its request at once. From the camp at (1,1) a
    // step right reports clicknode,2,1.
    client.Server().Once("clicknode", std::move(reply));
    Walk(client, "R");
}

TEST(Exploration, PlaysAMapFromItsOpeningToItsResult) {
    auto client = Enter();
    LaunchMap(client);
    client.Sent();
    EXPECT_EQ(client.Text("dianame"), "诸葛亮");
    client.Tap("dialogue");
    client.Tap("dialogue");
    EXPECT_EQ(client.Text("dianame"), "赵云");
    client.WaitUntil([&] { return !client.IsShown("dialogue"); });
    EXPECT_THAT(client.Sent(), ElementsAre("checknode,"));

    const int fog = client.Count("miwu");
    // The first D reaches (1,2) and uses one of the 30 rounds. The second is blocked: it costs no
    // round and sends no clicknode, which is why the four moves up to the fight make only three
    // requests.
    Walk(client, "DD");
    EXPECT_THAT(client.Texts("msgpref"), ElementsAre("你的军队进入了平原", "这里无法行走"));
    EXPECT_EQ(client.Text("round"), "29/30");
    EXPECT_LT(client.Count("miwu"), fog);
    Walk(client, "R");
    EXPECT_EQ(client.Count("tanhao"), 1);
    Walk(client, "D");
    EXPECT_THAT(client.Sent(), ElementsAre("clicknode,1,2", "clicknode,2,2", "clicknode,2,3"));
    client.Tap("Tiaoguo");
    WinMapFight(client);
    EXPECT_EQ(client.Text("diatext"), "木桥已通，继续前进。");
    client.Tap("Tiaoguo");
    EXPECT_EQ(client.Count("tanhao"), 0);

    Walk(client, "DR");
    client.Sent();
    client.Tap("Rest");
    EXPECT_TRUE(client.Shows("赵云的全部士兵恢复了战斗力"));
    // The army is at full strength now, so the client answers by itself and only the first tap
    // sends a rest.
    client.Tap("Rest");
    EXPECT_TRUE(client.Shows("士兵体力已经恢复最大"));
    EXPECT_THAT(client.Sent(), ElementsAre("rest,"));

    Walk(client, "DDRR");
    client.Tap("Tiaoguo");
    WinMapFight(client);
    client.Tap("Tiaoguo");
    EXPECT_EQ(client.Text("vicordef"), "胜利");
    EXPECT_EQ(client.Count("ZhandouResultExpManager"), 5);
    client.Tap("Fanhui");
    EXPECT_TRUE(client.IsShown("kwgame"));
}

TEST(Exploration, ReportsAStepOnceTheGateOpensAndStepsOnAfterALostReply) {
    auto client = OnMap();
    // A press to the lower left of the centre means down, so the army sets off from (1,1) to
    // (1,2).
    client.TapAt(client.Find("nodeInter").Bounds().Centre() + ui::Point{-54, 36});
    // Shut while the army is still sliding, so the step ends with nowhere to report to. The report
    // must wait for ReleaseGate and not get lost.
    client.Game().channel.isSending.Close();
    client.Wait(0.3);
    EXPECT_THAT(client.Sent(), IsEmpty());
    client.Game().channel.ReleaseGate();
    client.Wait(0.1);
    EXPECT_THAT(client.Sent(), ElementsAre("clicknode,1,2"));

    client.ExpectErrors();
    StepInto(client, Reply().Status(4).Pstr(4, "not a general"));
    client.TapAt({200, 20});
    // The reply to the step right, from (1,2) to (2,2), could not be read. The next step left must
    // still work, and it leads back to (1,2).
    Walk(client, "L");
    EXPECT_EQ(client.Text("position"), "1,2");
}

TEST(Exploration, ReportsTheCellSteppedToThoughAnOlderMapArrivesInMidSlide) {
    auto client = OnMap();
    // Copied before the tap, so it still has the army at (1,1). Putting it back in mid-slide must
    // not change the cell that is reported.
    const auto before = std::make_shared<core::MapInfo>(*client.Game().state.currentMap);
    client.TapAt(client.Find("nodeInter").Bounds().Centre() + ui::Point{-54, 36});
    client.Game().state.currentMap = before;
    client.Wait(0.3);
    EXPECT_THAT(client.Sent(), ElementsAre("clicknode,1,2"));
}

TEST(Exploration, TheNodeCheckSentOnAnAlarmHoldsTheGateUntilItsReply) {
    auto client = OnMap();
    core::KWGameManager& channel = client.Game().channel;
    std::vector<bool> closedAtCheck;
    // Notes the state of the gate at the moment the reply is handled; looking after StepInto would
    // be too late, as the gate is open again by then.
    channel.OnReply("checknode",
                    [&](const core::Reply&) { closedAtCheck.push_back(static_cast<bool>(channel.isSending)); });
    client.Server().Once("checknode", Reply().Status(3));
    StepInto(client, Reply().Status(10).Pstr("前方有变"));
    EXPECT_THAT(client.Sent(), ElementsAre("clicknode,2,1", "checknode,"));
    EXPECT_THAT(closedAtCheck, ElementsAre(true));
    EXPECT_FALSE(channel.isSending);

    client.Server().Once("clicknode", Reply().Status(10).Pstr("前方有变"));
    // With no reply to the check the gate stays shut, so the retreat tapped below sends no chetui.
    client.Server().Once("checknode", Reply::Silence());
    Walk(client, "D");
    EXPECT_TRUE(channel.isSending);
    client.Tap("OnClickChetui");
    client.Tap("Chetui");
    EXPECT_THAT(client.Sent(), ElementsAre("clicknode,2,2", "checknode,")) << "a retreat would cross the check";
}

TEST(Exploration, ActsOnTheStatusOfANode) {
    auto client = OnMap();
    // Status 10 shows its text as a tip and makes the client send checknode without any tap.
    StepInto(client, Reply().Status(10).Pstr("前方有变"));
    EXPECT_THAT(client.Sent(), ElementsAre("clicknode,2,1", "checknode,"));
    EXPECT_TRUE(client.Shows("前方有变"));

    // What follows the semicolon becomes the spoken line; the part before it is empty here. The
    // checknode goes out once the dialogue is skipped.
    client.Server().Once("clicknode", Reply().Status(6).Pstr(";没有说话的人"));
    Walk(client, "D");
    EXPECT_EQ(client.Text("diatext"), "没有说话的人");
    client.Tap("Tiaoguo");
    // D reports 1,2 because the army is back at (1,1) after the default reply to checknode. In the
    // test above a status of 3 left it at (2,1), and D reported 2,2.
    EXPECT_THAT(client.Sent(), ElementsAre("clicknode,1,2", "checknode,"));

    // Status 100 ends the map: first the dialogue about the supplies, then the result screen with
    // a defeat and grade D.
    StepInto(client, Reply().Status(100));
    EXPECT_EQ(client.Text("diatext"), "粮草耗尽");
    client.Tap("Tiaoguo");
    EXPECT_EQ(client.Text("vicordef"), "失败");
    EXPECT_EQ(client.Text("pingjia"), "D");
}

TEST(Exploration, ALostFightEndsTheMapUnlessItIsOnlyARout) {
    for (const auto& [outcome, line] : {std::pair{"def", "全军溃败"}, {"bdef", "溃败"}}) {
        auto client = OnMap();
        const std::string end = fmt::format("落石|火攻#end#1###{}", outcome);
        // One reply carries both the start of the fight and its end, so the fight runs to its
        // outcome with no further request.
        StepInto(client, Reply().Pstr(2, Sample(client, "${battle_start_pve}")).Pstr(3, end));
        client.WaitUntilShown("diatext");
        EXPECT_EQ(client.Text("diatext"), line);
        EXPECT_TRUE(client.Shows("火攻"));
        client.Sent();
        client.Tap("Tiaoguo");
        // outcome is a plain char pointer, so one side must be a std::string for the texts to be
        // compared and not the addresses.
        const bool goesOn = outcome == std::string("bdef");
        EXPECT_EQ(client.IsShown("zhandoumap"), goesOn);
        // After a rout the map goes on and one more request follows; after a defeat nothing is
        // sent.
        EXPECT_EQ(client.Sent().size(), goesOn ? 1 : 0);
    }
}

TEST(Exploration, RetreatsFromTheMapOrFromAFight) {
    // Status 99 leads straight to the main screen from either place. Status 1 opens the result
    // screen from the map, but from a fight it first shows the line 全军撤退.
    for (const auto& [fighting, status, screen] : {std::tuple{false, 1, "zhandouresult"},
                                                   {false, 99, "kwgame"},
                                                   {true, 1, "text:全军撤退"},
                                                   {true, 99, "kwgame"}}) {
        auto client = OnMap();
        client.Server().Once("chetui", Reply().Status(status));
        if (fighting) {
            // By way of (1,2) and (2,2) to (2,3), where a dialogue and then a fight await.
            Walk(client, "DRD");
            client.Tap("Tiaoguo");
        } else {
            client.Tap("OnClickChetui");
        }
        client.Tap(fighting ? "chetuibtn" : "Chetui");
        EXPECT_TRUE(client.IsShown(screen)) << screen;
        EXPECT_FALSE(client.IsShown("zhandou"));
    }
}

TEST(Exploration, PlaysNoDialogueInAChapterAlreadyPassed) {
    // These indices put the player beyond the map's chapter, so the fight at (2,3) opens without
    // the dialogue the other tests have to skip.
    auto client = Enter(Player().Resource("pianIndex", 6).Resource("zhangjieIndex", 7));
    LaunchMap(client);
    client.Sent();
    Walk(client, "DRD");
    EXPECT_TRUE(client.IsShown("zhandou"));
    EXPECT_THAT(client.Sent(), ElementsAre("clicknode,1,2", "clicknode,2,2", "clicknode,2,3"));
}

TEST(Exploration, KeepsAHurtArmyInThePrologueCamp) {
    auto client = OnMap();
    client.Game().state.currentMap->zhangjieId = 0;
    client.Game().state.currentMap->BeiMaifu();
    // Refused with a tip, and no clicknode is sent: the list at the end begins with rest, and has
    // one step after it.
    Walk(client, "D");
    EXPECT_TRUE(client.Shows("张飞：你需要点击休息来恢复士兵体力"));
    EXPECT_TRUE(client.IsShown("xiaoquanInter"));
    client.Tap("Rest");
    Walk(client, "D");
    EXPECT_THAT(client.Sent(), ElementsAre("rest,", "clicknode,1,2"));
}

TEST(Exploration, APartyMemberOnlyFollowsTheLeadersFights) {
    auto client = Enter();
    // Has to be set before the map is launched; from then on the client polls with
    // teamwaitfighting.
    client.Game().state.currenTeam = std::make_shared<core::Team>();
    LaunchMap(client);
    client.Sent();
    // Replies are used up in the order they were queued: the first poll brings no fight, the
    // second one does, hence the two polls counted below.
    client.Server().Once("teamwaitfighting", Reply().Status(2));
    client.Server().Once("teamwaitfighting", Reply().Pstr(2, Sample(client, "${battle_start_tve}")));
    client.Tap("Tiaoguo");
    Walk(client, "D");
    client.WaitUntilShown("zhandou", 3);
    const auto sent = client.Sent();
    // The walk down is among the things that must not show here: a member's own step sends no
    // clicknode.
    EXPECT_THAT(sent, testing::Each(testing::StartsWith("teamwait")));
    EXPECT_THAT(sent, testing::Contains("teamwaitfighting,").Times(2));
}

TEST(Exploration, ALatePollOpensNoFightOnceTheMapIsLeft) {
    auto client = Enter(Player().Resource("pianIndex", 6).Resource("zhangjieIndex", 7));
    client.Server().Once("teamwaitfighting", Reply().Pstr(2, Sample(client, "${battle_start_tve}")));
    // Sent from the main screen with no map open, so the fight in the reply has nowhere to start
    // and must be ignored.
    client.Send("teamwaitfighting");
    EXPECT_FALSE(client.IsShown("zhandou"));
}

TEST(Exploration, UsesOnlyTreasureMapsFromTheBag) {
    auto client = OnMap(Player().Edit([](sandbox::Account& account) {
        // Clears the bag except for the nomap entries, so that only the three items added below
        // are listed on the map.
        std::erase_if(account.items, [](const sandbox::Record& item) { return item.Get("id") != "nomap"; });
        for (const char* item : {"1_1_破咒符__0_0_0_1", "2_2_藏宝图__2_4_5_1", "3_3_高级藏宝图__9_1_1_1"}) {
            account.items.emplace_back(sandbox::Layout::Item(), item);
        }
    }));
    client.Tap("OnClickDaoju");
    EXPECT_THAT(client.Texts("MapDaojuClick"), ElementsAre("高级藏宝图", "藏宝图", "破咒符"));
    // The list puts treasure maps first, so #2 is 破咒符, the item with id 1. Using it is refused
    // without a request.
    client.Tap("MapDaojuClick#2");
    client.Tap("UseDaoju");
    EXPECT_TRUE(client.Shows("此道具不可使用"));
    EXPECT_THAT(client.Sent(), IsEmpty());
    for (const char* button : {"UseDaoju", "DropDaoju"}) {
        // Each pass takes the front item: 3 is used, 2 moves up and is dropped, and one item is
        // left for the count 1/80.
        client.Tap("MapDaojuClick");
        client.Tap(button);
    }
    EXPECT_THAT(client.Sent(), ElementsAre("usedaoju,3", "dropdaoju,2"));
    EXPECT_EQ(client.Text("daojunum"), "1/80");
    EXPECT_THAT(client.Texts("msgpref"), ElementsAre("按图索骥，挖出了金币x500"));
}

TEST(Exploration, TheSmallMapHidesWhatIsUnexplored) {
    auto client = OnMap();
    client.Tap("SmallMapOpen");
    const auto names = client.Texts("smallmapnode");
    // Cells are listed in runs of seven, so these are entries 47 and 48: neighbours, one explored
    // and one not.
    EXPECT_EQ(names.at(6 * 7 + 5), "下邳");
    EXPECT_EQ(names.at(6 * 7 + 6), "??");
    EXPECT_EQ(client.Count("smallmapman"), 3) << "the protagonist and two hosts";
}

TEST(Exploration, TheNeighbourViewStepsAndTheOwnRulesPickUpAnItem) {
    auto client = OnMap();
    maps::ZhandouMapManager& map = *client.Features().maps.exploration;
    map.InitNodes();
    // Entry 1 of the neighbour view is the cell to the left of the camp, (0,1).
    client.Tap("MapNodePref#1");
    client.Wait(1);
    EXPECT_THAT(client.Sent(), ElementsAre("clicknode,0,1"));
    EXPECT_EQ(client.Count("MapNodePref"), 4);

    client.Game().state.currentMap->GetCurrentNode()->item = "七星刀图";
    map.arrivals.CheckFight();
    // Called twice on purpose: the first call takes the item off the node, so the second must not
    // add it to the bag again.
    map.arrivals.CheckFight();
    EXPECT_TRUE(client.Shows("获得七星刀图"));
    client.Tap("OnClickDaoju");
    EXPECT_THAT(client.Texts("MapDaojuClick"), testing::Contains("七星刀图").Times(1));
}

}  // namespace
}  // namespace kw::test
