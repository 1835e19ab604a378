/*
 * Plays battles through Zhandou and compares their records as text. The constructor runs a battle
 * to the first unit that needs a manual choice, or to its end; SendExcute feeds in one choice and
 * runs on to the next stop. Records and messages land in the RecordingHost, and a victory also
 * changes the map that the host points to. ScriptedRandom supplies the draws, which is what makes
 * the texts repeatable.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "core/records/map_info.h"
#include "simulation/sample_battle.h"
#include "simulation/scripted_random.h"

namespace kw::simulation {
namespace {

using core::ActionsToString;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

class Engine : public testing::Test {
protected:
    // A draw beyond the script gives 99, cut to the highest value allowed, so percentage rolls
    // fail and chance effects stay out unless a test scripts them.
    Engine() { random.rest = 99; }

    /// A map of two nodes, with host 7 on the first and host 8 in the city beside it.
    void StandOn(std::string_view place, int chapter = 1, std::string_view hosts = "7_前_后") {
        map =
            core::MapInfo(fmt::format("{0}_1_2_30_30___tansuo_0_0_9_0___0_0_0={1}#{1}#0#0##1##0#0###{2}$"
                                      "村庄#村庄#1#0##1##9#9###8__",
                                      chapter, place, hosts));
        // A new host drops the records of an earlier battle, which matters where a test calls this
        // in a loop. The map is assigned in place, so its address stays the same.
        host = {};
        host.map = &map;
    }

    void WinInOneBlow() {
        // The hero is the faster of the two, so its blow lands before the foe has acted.
        foe.hpnow = 1;
        Zhandou(StartText({hero, foe}), random, host).SendExcute("1+猛击+6");
    }

    ScriptedRandom random;
    RecordingHost host;
    core::MapInfo map;
    core::ZhandouWujiang hero = StockUnit(1, 1, "刘备", "无");
    // The third skill costs 9 points, more than a unit can hold, so the computer keeps to its 猛击.
    core::ZhandouWujiang foe = StockUnit(10, 6, "曹操", "无", "", "", "绝+buff+strup+9+0++0");
};

TEST_F(Engine, RunsThroughTheManualStopsToVictory) {
    StandOn("村庄");
    // With 1500 troops the foe outlasts one blow of 1000 but not the second, which gives two
    // manual stops.
    foe.hpnow = 1500;
    Zhandou battle(StartText({hero, foe}), random, host);
    EXPECT_TRUE(host.isCanExcute);
    // The speeds are 240 and 230, so 4166 steps give 999840 and 958180. The foe is due 181 steps
    // later at 999810, when the hero, reset to 0 by its move, has 43440. Another 3985 steps bring
    // the hero back to 999840 and the foe to 916550. The exchange empties the list, so the next
    // comparison sees new records alone.
    EXPECT_EQ(ActionsToString(std::exchange(host.played, {})),
              "#gamestart#1#|||#1+0|6+0#0_0_1|_6|#0$#atbefore#1##1+999840|6+958180#1_1_1|_6|#0");

    EXPECT_FALSE(battle.SendExcute("3+猛击+6"));
    EXPECT_TRUE(battle.SendExcute("1+猛击+6"));
    EXPECT_EQ(ActionsToString(std::exchange(host.played, {})),
              "猛击#ddmg1duan#1#+6+1000++#1+0|6+958180#1_1_1|_6|#0$#atafter#1##1+0|6+958180#1_1_1|_6|#0$"
              "#atbefore#6##1+43440|6+999810#1_1_1|_6|#0$猛击#ddmg1duan#6#+1+1000++#1+43440|6+0#1_1_1|_6|#0$"
              "#atafter#6##1+43440|6+0#1_1_1|_6|#0$#atbefore#1##1+999840|6+916550#2_2_1|_6|#0");

    EXPECT_TRUE(battle.SendExcute("1+猛击+6"));
    EXPECT_FALSE(battle.SendExcute("1+猛击+6"));
    EXPECT_FALSE(host.isCanExcute);
    ASSERT_EQ(host.played.size(), 2u);
    EXPECT_EQ(host.played[1].ToStr(), "#end#1#500|100#1+0|6+916550#vic#0");
    EXPECT_THAT(host.dialogues, ElementsAre("后"));
    EXPECT_THAT(host.alarms, ElementsAre("强盗正在攻击村庄(6/9)"));
    EXPECT_EQ(map.GetCurrentNode()->type, "被拯救的村庄");
    EXPECT_EQ(std::tuple(map.exp, map.gold, map.round, map.zhengjiucnuzhuangnum), std::tuple(500, 100, 27, 1));
    ASSERT_EQ(map.zhujues.size(), 1u);
    const core::ZhandouWujiang& returned = *map.zhujues[0];
    // The foe's one blow of 1000 leaves 9000 of 10000 troops, and it lowers the maximum as well,
    // to 9700.
    EXPECT_EQ(std::tuple(returned.hpnow, returned.hpmaxnow, returned.skill1.dmg), std::tuple(9000, 9700, 100));
}

TEST_F(Engine, TakingTheLastCityClearsTheMap) {
    // In chapter 1 the map is cleared although another city still stands; in chapter 5 it is
    // cleared only when the other node is no city.
    for (const auto& [chapter, otherType, clears] :
         {std::tuple{1, "城池", true}, {5, "城池", false}, {5, "营寨", true}}) {
        StandOn("城池", chapter);
        map.NodeAt(1, 0)->type = otherType;
        WinInOneBlow();
        EXPECT_EQ(host.played.back().at == "mapovervic", clears) << chapter << otherType;
    }
}

TEST_F(Engine, AVictoryWithoutAHostSkipsTheDialogue) {
    StandOn("营寨", 1, "");
    WinInOneBlow();
    EXPECT_EQ(host.played.back().status, "vic");
    EXPECT_THAT(host.dialogues, IsEmpty());
}

TEST_F(Engine, ADefeatLeavesTheMapAlone) {
    StandOn("村庄");
    hero.hpnow = 1;
    hero.spd = foe.spd;  // On a tie the later unit acts first.
    // The hero has one troop left and the foe moves first, so the battle is lost inside the
    // constructor and no choice is ever asked for.
    const Zhandou battle(StartText({hero, foe}), random, host);
    EXPECT_EQ(host.played.back().ToStr(), "#end#1#500|100#1+999810|6+0#def#0");
    EXPECT_TRUE(map.IsFight());
    EXPECT_EQ(map.round, 30);
}

TEST_F(Engine, EndsAtOnceWhenOneSideIsMissing) {
    const Zhandou battle(StartText({hero}), random, host);
    EXPECT_EQ(battle.GetState(), Zhandou::State::Ended);
    EXPECT_EQ(ActionsToString(host.played), "#gamestart#1#|||#1+0#0_0_1|#0$#end#1#500|100#1+0#vic#0");
    EXPECT_EQ(battle.liangcao, 0);
}

TEST_F(Engine, GivesEachStartBonusOncePerSide) {
    const Zhandou battle(
        StartText({hero, StockUnit(1, 3, "", "幼麟"), StockUnit(2, 4, "", "幼麟", "", "识破+beidong++0+5++0"),
                   StockUnit(10, 8, "", "女娲"), StockUnit(10, 9, "", "女娲")}),
        random, host);
    // Positions 3 and 4 share one soul and 8 and 9 another, yet each soul is announced once, for
    // its first bearer. The status shows that the shield still reaches both 8 and 9.
    EXPECT_EQ(host.played.at(0).bposanddmgandres, "3+幼麟||8+女娲|");
    EXPECT_EQ(host.played.at(0).status, "3_0_1|_3|_4|shipo+1+100+dun+0+_8|dun1+1000+1+dun+0+_9|dun1+1000+1+dun+0+");
}

TEST_F(Engine, TheSoulOfTheTigerActsAgain) {
    hero.jianghun = "冢虎";
    Zhandou battle(StartText({hero, foe}), random, host);
    // The script is set after the constructor, so draws made there fall to the rest. The 99 loses
    // the critical roll and the 19 wins the extra move, during which the foe's bar stays at
    // 958180.
    random.draws = {99, 19};
    battle.SendExcute("1+猛击+6");
    EXPECT_THAT(ActionsToString(host.played), EndsWith("#atbefore#1#冢虎#1+1000000|6+958180#1_1_1|_6|#0$"
                                                       "#atbefore#1##1+1000000|6+958180#2_2_1|_6|#0"));
}

TEST_F(Engine, AFastUnitJustBelowTheDueMarkStillBecomesDue) {
    hero.spd = 1200;
    // One step gives 998900 + 1200 = 1000100, while the foe gains its 230.
    hero.atbar = 998'900;  // Less than one step from full, yet not due.
    const Zhandou battle(StartText({hero, foe}), random, host);
    EXPECT_EQ(battle.GetState(), Zhandou::State::Waiting);
    EXPECT_EQ(battle.DueUnit()->poscode, 1);
    EXPECT_EQ(ActionsToString(host.played),
              "#gamestart#1#|||#1+998900|6+0#0_0_1|_6|#0$"
              "#atbefore#1##1+1000100|6+230#1_1_1|_6|#0");
}

TEST_F(Engine, StopsWhenNoManualUnitBecomesDue) {
    std::vector<std::string> lines;
    const LogListener listener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // Without attack the foe cannot bring the hero down, so the battle neither ends nor reaches a
    // manual stop.
    foe.str = 0;
    // A bar that cannot rise holds nobody back; when no bar can rise, the engine stops at once.
    for (const auto& [heroSpeed, foeSpeed, steps, why] : {std::tuple{1, 230, 199, "200"},
                                                          {0, 230, 199, "200"},
                                                          {-5, 230, 199, "200"},
                                                          {0, 0, 0, "stopped: no unit can become due"}}) {
        hero.spd = heroSpeed;
        foe.spd = foeSpeed;
        lines.clear();
        const Zhandou battle(StartText({hero, foe}), random, host);
        EXPECT_EQ(battle.GetState(), Zhandou::State::Stopped) << heroSpeed;
        EXPECT_EQ(battle.liangcao, steps) << heroSpeed;
        EXPECT_EQ(lines.back(), why) << heroSpeed;
    }
    EXPECT_THAT(host.played, IsEmpty());
}

TEST_F(Engine, RejectsAStartTextThatItCannotUse) {
    // The third text holds the enemy side alone, which is refused, although the own side alone is
    // a valid start. The last one ends in a unit of just two fields.
    for (const std::string& text :
         {std::string("tansuo"), std::string("tansuo_x"), StartText({foe}), StartText({hero}) + "_1+2"}) {
        EXPECT_THROW(Zhandou(text, random, host), MalformedText) << text;
    }
    EXPECT_THAT(host.played, IsEmpty());
}

TEST(SampleBattle, OneSeedGivesOneBattle) {
    const std::string start = StartText(FiveAgainstFive());
    const std::string battle = ActionsToString(SimulateToTheEnd(start, 1));
    EXPECT_THAT(battle, StartsWith("#gamestart#"));
    EXPECT_THAT(battle.substr(battle.rfind('$')), StartsWith("$#end#"));
    // Whole texts are compared, so a draw taken from outside the seeded generator would show up
    // here.
    EXPECT_EQ(battle, ActionsToString(SimulateToTheEnd(start, 1)));
    EXPECT_NE(battle, ActionsToString(SimulateToTheEnd(start, 2)));
}

}  // namespace
}  // namespace kw::simulation
