/*
 * Checks the war chess rules without a screen: the map and its text form, the search for reachable
 * cells, the answers for the computer's armies, and whole turns of the local game. Maps are
 * written as text by MapText and read back by ZhanqiMap, so most tests also rely on that format.
 * The search decides where an army can stand, pass or strike, and AnswerComputerRequest picks a
 * move from it. LocalRules joins the parts: the rules ask, the client's answer is fed back, and
 * the emitted actions are compared as one string.
 */
#include <gmock/gmock.h>

#include "maps/warchess/rules/server_xunlu.h"
#include "maps/warchess/rules/xunlu_manager.h"
#include "maps/warchess/rules/zhanqi.h"
#include "support/log_text.h"
#include "support/war_chess_boards.h"

namespace kw::maps {
namespace {

std::string Places(const Cells& cells) {
    std::vector<std::string> places;
    // Writes x and y without a separator, so "12" is the cell 1,2. This stays readable only while
    // both are below 10.
    for (const ZhanqiNode* cell : cells) places.push_back(fmt::format("{}{}", cell->pos.x, cell->pos.y));
    return Join(places, " ");
}

TEST(WarChessMap, ReadsWhatItWritesAndLinksNeighboursInGridOrder) {
    ZhanqiMap map(MapText(4, 5, {{1, 2, 2, 1}, {2, 2, 2, 10, "骑"}}, {{{1, 3}, "林"}}));
    // Grid order is by x, then by y. The search breaks ties by it, so another order of neighbours
    // would change paths and computer moves.
    EXPECT_EQ(Places(map.At({2, 2}).xianglinnodes), "12 21 23 32");
    EXPECT_EQ(Places(map.At({0, 0}).xianglinnodes), "01 10");
    // Both armies are written on 2,2. The later one holds the cell, while army 1 can still be
    // found by its id.
    EXPECT_EQ(map.At({2, 2}).army->idcode, 2);
    EXPECT_EQ(map.Army(1).pro, "枪");
    ZhanqiMap again(map.ToStr());
    EXPECT_EQ(again.At({1, 3}).nodetypename, "林");
    EXPECT_EQ(again.ToStr(), map.ToStr());
}

TEST(WarChessMap, RefusesBoardsThatItsRecordsCannotFill) {
    const std::string army = TestArmy{1, 0, 0, 1}.Text();
    for (const std::string& text :
         {"1;2;1;0;0;0,0,林=0,0,林;" + army, "1;65536;65536;0;0;0,0,林;" + army, "1;1;0;0;0;0,0,林;" + army,
          "1;1;1;0;0;0,1,林;" + army, "1;1;1;0;0;0,0,林;" + TestArmy{1, 1, 0, 1}.Text(),
          std::string("1;1;1;0;0;0,0,林;"), std::string("1;1;1;0;0;0,0,林;1|0|0|1|1|枪||0|1_3_1_1_1__")}) {
        EXPECT_THROW(ZhanqiMap{text}, MalformedText) << text;
    }
}

TEST(WarChessMap, AnUpdateLetsArmiesSwapCellsAndLeavesNoStrangersBehind) {
    ZhanqiMap map(MapText(4, 1, {{1, 0, 0, 1}, {2, 1, 0, 10}, {3, 2, 0, 10}}));
    // Armies 1 and 2 swap cells, which works only if neither new place clears what the other has
    // just set. Army 3 is not listed and is returned as gone; army 9 was never on the map and is
    // ignored.
    const auto gone = map.UpdateArmies(ArmiesText({{1, 1, 0, 1}, {2, 0, 0, 10}, {9, 3, 0, 10}}));
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0]->idcode, 3);
    EXPECT_EQ(map.At({0, 0}).army, &map.Army(2));
    EXPECT_EQ(map.At({1, 0}).army, &map.Army(1));
    EXPECT_FALSE(map.At({2, 0}).army || map.At({3, 0}).army);
}

TEST(WarChessMap, GoesBackToAStoredRewindPoint) {
    const ZhanqiMap map(MapText(2, 1, {{1, 0, 0, 1}}, {{{1, 0}, "大火"}}));
    // The rewind point holds the changed ground and its own armies. Cell 1,0 turns back to 林, and
    // army 5 replaces army 1 instead of joining it.
    ZhanqiMap earlier(map.TextAt(ZhanqiTimeLeap("3;1.0_林;" + TestArmy{5, 1, 0, 10}.Text())));
    EXPECT_EQ(earlier.At({1, 0}).nodetypename, "林");
    EXPECT_EQ(earlier.At({1, 0}).army, &earlier.Army(5));
    EXPECT_EQ(earlier.At({0, 0}).army, nullptr);
}

TEST(WarChessSearch, PaysForTerrainByProfession) {
    struct Case {
        std::string pro, effect, terrain, reach;
    };
    // Each army has 3 points, and plain costs 1. 林 takes all 3 from 骑 but 1 from 枪; 矮坡 takes 2
    // from 枪, leaving one more step. 无视地形 brings 矮坡 down to 1 but does not open 城墙.
    for (const auto& [pro, effect, terrain, reach] :
         {Case{"骑", "", "林", "00 10"}, Case{"枪", "", "林", "00 10 20 30"}, Case{"枪", "", "矮坡", "00 10 20"},
          Case{"骑", "无视地形", "矮坡", "00 10 20 30"}, Case{"骑", "无视地形", "城墙", "00"}}) {
        ZhanqiMap map(MapText(6, 1, {{1, 0, 0, 1, pro, 3, 1, "", effect}}, {{{1, 0}, terrain}}));
        EXPECT_EQ(Places(XunluManager(map).ShowCanmove(map.Army(1)).movable), reach) << pro << effect << terrain;
    }
}

TEST(WarChessSearch, PassesFriendsButNotEnemies) {
    ZhanqiMap map(MapText(7, 1, {{1, 3, 0, 1, "枪", 2}, {2, 4, 0, 2}, {3, 2, 0, 10}}));
    XunluManager search(map);
    const Reach reach = search.ShowCanmove(map.Army(1));
    // Two points carry army 1 through the friend on 4 to cell 5, but it cannot stop on 4. The
    // enemy on 2 blocks that side. From 3 and 5 it can strike 2, 4 and 6.
    EXPECT_EQ(Places(reach.movable), "30 50");
    EXPECT_EQ(Places(reach.attackable), "20 40 60");
    const test::LogText log;
    // Cell 6 costs 3, one more than the army has, so the path ends on 5. The friend's cell is left
    // out of the path, though the log shows that it was walked back over.
    EXPECT_EQ(Places(search.GetMovePath(map.At({6, 0}), map.Army(1))), "50");
    EXPECT_EQ(log.Text(), "allset\n6,0\n5,0\n4,0\n");
    EXPECT_EQ(Places(search.GetMovePath(map.At({3, 0}), map.Army(1))), "");
}

TEST(WarChessSearch, MarksHeldCellsWithinTheCostAsReachedThoughNoneCanStandThere) {
    ZhanqiMap map(MapText(6, 1, {{1, 0, 0, 1, "枪", 3}, {2, 1, 0, 1}, {3, 2, 0, 2}, {4, 3, 0, 1}}));
    const Reach reach = XunluManager(map).ShowCanmove(map.Army(1));
    EXPECT_EQ(Places(reach.movable), "00");
    // Held cells count as affordable up to the cost of 3. Strikes are measured only from where the
    // army can stand, here its own cell, so just the next one is marked.
    EXPECT_EQ(Places(reach.affordable), "00 10 20 30");
    EXPECT_EQ(Places(reach.attackable), "10");
}

TEST(WarChessSearch, BreaksTiesInGridOrder) {
    ZhanqiMap map(MapText(9, 9, {{1, 4, 4, 1, "枪", 2}, {2, 5, 5, 10}}));
    XunluManager search(map);
    // Several ways to 2,2 are equally short, and the lower x is taken first. The path stops after
    // the 2 points are spent.
    EXPECT_EQ(Places(search.GetMovePath(map.At({2, 2}), map.Army(1))), "34 24");
    search.ShowCanmove(map.Army(1));
    // Both 4,5 and 5,4 are one step from the army and next to the enemy. Seen from 4,4 they are
    // equally near and grid order picks 4,5; from 6,4 the distances are 3 and 1, so 5,4 wins.
    EXPECT_EQ(Places({search.FindANodeCanAttack(map.Army(1), map.Army(2), map.At({4, 4}))}), "45");
    EXPECT_EQ(Places({search.FindANodeCanAttack(map.Army(1), map.Army(2), map.At({6, 4}))}), "54");
}

TEST(WarChessAnswers, FollowTheSixStances) {
    struct Case {
        std::string type, target;
        std::vector<TestArmy> others;
        std::string answer;
    };
    const std::vector<Case> cases{
        {"jianshouattack", "", {{1, 5, 6, 1, "枪"}, {2, 6, 5, 1, "剑"}}, "fanweiattack,5,5,2"},
        {"jianshouattack", "", {{1, 5, 7, 1}, {2, 5, 6, 11}}, "move,5,5,20"},
        {"fanweiattack", "", {{1, 5, 6, 1}}, "fanweiattack,4,6,1"},
        {"fanweiattack", "", {{1, 5, 6, 1, "枪"}, {2, 9, 5, 2, "剑"}}, "fanweiattack,8,5,2"},
        {"fanweiattack", "", {{1, 7, 5, 1}, {2, 3, 5, 1}}, "fanweiattack,3,4,2"},
        {"fanweiattack", "", {{1, 0, 0, 1}}, "move,5,5,20"},
        {"chongfeng", "", {{1, 0, 5, 1, "枪"}, {2, 11, 5, 1, "剑"}}, "move,8,5,20"},
        {"chongfeng", "", {{1, 0, 5, 11}}, "move,5,5,20"},
        {"dingdianchongfeng", "*5:2", {{1, 5, 6, 1}}, "move,5,2,20"},
        {"dingdianjingong", "*5:0", {{1, 5, 9, 1}}, "fanweiattack,5,8,1"},
        {"dingdianjingong", "*5:0", {{1, 0, 9, 1}}, "move,5,2,20"},
        {"zhidingcisha", "*9:5", {{1, 5, 6, 1, "剑"}, {2, 9, 5, 1}}, "fanweiattack,8,5,2"},
        {"zhidingcisha", "*11:5", {{2, 11, 5, 1}}, "move,8,5,20"},
        {"zhidingcisha", "*7:5", {}, "move,7,5,20"},
    };
    // Taken by copy, as the computer's army is added to the list. It is army 20, a 骑 on 5,5, so
    // "move,5,5,20" means that it stays where it is.
    for (auto [type, target, armies, answer] : cases) {
        armies.push_back({20, 5, 5, 10, "骑"});
        // The request holds the army, the map and, for stances with a goal, "*x:y". A strike is
        // answered with x, y and target, a walk with x, y and army. 骑 may pass over a nearer 枪 for
        // a 剑: in the fourth case it goes 3 cells to 8,5 to strike army 2.
        EXPECT_EQ(AnswerComputerRequest({type, "20*" + MapText(12, 12, armies) + target}), answer) << type;
    }
}

/// Local rules on a 12 × 20 plain, with the client's answers to their requests played back at once.
class LocalRules {
public:
    // The rules call this back while they are still being constructed, so the opening actions are
    // in the queue before the first order.
    explicit LocalRules(const std::vector<TestArmy>& armies)
        : rules("1|11.19|12|20|平原|2.2_山地", ArmiesText(armies), [this](const std::string& list) {
              for (const std::string_view text : Fields(list, '$')) actions.emplace_back(text);
          }) {}

    /// What the rules emit for a player's order, each action marked with its army or, for a new turn, its side.
    std::string Play(const std::string& order) {
        std::vector<std::string> played;
        // The order is sent once, then the queue is worked off from the front while answers add to
        // its back. action stays a valid reference during that, because adding at the end of a
        // deque does not move its elements.
        for (rules.receiveMsgFromPlayer("word," + order); !actions.empty(); actions.pop_front()) {
            const ZhanqiAction& action = actions.front();
            const Fields content(action.content, '*');
            // A move names its army third, after x and y; the other actions name it first.
            const std::string mark = action.type == "statuschange" ? std::to_string(action.id)
                                     : action.type == "move"       ? content.Text(2)
                                                                   : content.Text(0);
            played.push_back(fmt::format("{}{}", action.type, mark));
            if (IsComputerRequest(action.type)) rules.receiveMsgFromPlayer("word," + AnswerComputerRequest(action));
        }
        return Join(played, " ");
    }

    // Must be declared before rules, whose constructor already writes into it through the
    // callback.
    std::deque<ZhanqiAction> actions;
    Zhanqi rules;
};

TEST(LocalWarChess, PlaysTurnAfterTurnWithTheClientsAnswers) {
    LocalRules local(
        {{1, 1, 1, 1}, {2, 1, 8, 10, "枪", 3, 1, "冲锋"}, {3, 4, 2, 10, "枪", 3, 1, "范围进攻"}, {4, 9, 9, 2}});
    Zhanqi& rules = local.rules;
    const ZhanqiMap shown(local.actions.front().content);
    EXPECT_EQ(std::pair(shown.cx, shown.cy), std::pair(9, 14));
    EXPECT_EQ(local.actions.back().id, 1);
    // Drops the opening actions, which the first Play would otherwise work through and report.
    local.actions.clear();

    // These are the forms used to answer for the computer. No request is open in the player's
    // turn, so they have no effect.
    EXPECT_EQ(local.Play("move,1,5,1"), "");
    EXPECT_EQ(local.Play("fanweiattack,1,7,1"), "");
    // The ranged attacker only walks to its answer; the allied guard waits in the same computer turn.
    EXPECT_EQ(local.Play("playermoveanddaiji,2,1,1"),
              "daiji1 statuschange2 chongfeng2 move2 daiji2 fanweiattack3 move3 daiji4 statuschange1");
    // It asks afresh in the next turn.
    EXPECT_EQ(local.Play("moveandattack,1,2,0,3"),
              "statuschange2 chongfeng2 move2 daiji2 fanweiattack3 move3 daiji4 statuschange1");
    EXPECT_EQ(rules.map.Army(1).pos, (GridPos{2, 0}));
    // A charge that attacks leaves the others their turn.
    EXPECT_EQ(local.Play("playermoveanddaiji,2,0,1"),
              "daiji1 statuschange2 chongfeng2 move2 daiji2 fanweiattack3 move3 daiji4 statuschange1");
    // Army 2 started on 1,8, which is 1 + 7 = 8 steps away. At 3 steps a turn it arrives beside
    // army 1 in the third.
    EXPECT_EQ(rules.map.Army(2).pos, (GridPos{2, 1}));
    EXPECT_EQ(rules.SendMsgToPlayer(), "");
}

TEST(LocalWarChess, AnArmyOfAnUnknownStanceHoldsTheComputerTurnWithinItsChecks) {
    LocalRules local({{1, 1, 1, 1}, {2, 9, 11, 10, "枪", 3, 1, "观望"}, {3, 9, 9, 10}});
    local.actions.clear();
    // Army 2 gets neither a request nor a daiji, so the turn does not come back to side 1, and the
    // player's next order yields nothing.
    EXPECT_EQ(local.Play("playermoveanddaiji,1,2,1"), "daiji1 statuschange2 daiji3");
    EXPECT_EQ(local.Play("playermoveanddaiji,1,3,1"), "");
    EXPECT_TRUE(local.rules.map.Army(2).iscanaction);
}

}  // namespace
}  // namespace kw::maps
