/*
 * Plays scripted sessions against a simulated client and server, checking the labels a player sees
 * and the commands the client sends. Most tests reach a mode through InMode, which enters the
 * game, opens the departure menu and taps a card; those that launch a fight from there hand over
 * to Fight, which carries it from line-up to result. A reply queued with Once has to be in place
 * before the tap that triggers its command. Reading Sent also empties the log, so where a test
 * reads it decides which commands a later check sees. In element names, a suffix such as #1 picks
 * a match counted from zero.
 */
#include <gmock/gmock.h>

#include "app/features.h"
#include "campaigns/ladder/ladder_panel.h"
#include "campaigns/stages/guanqia_desc_manager.h"
#include "campaigns/storyline/storyline.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "support/client.h"

namespace kw::test {
namespace {

using sandbox::Reply;
using testing::ElementsAre;
using testing::StartsWith;

// The final read of Sent throws away what entering and opening the mode produced, so a test's own
// exact list of commands starts at the mode's first screen.
Client InMode(std::string_view card, const Player& player = Player()) {
    auto client = Enter(player);
    client.Tap("chuzhengbtn");
    client.Tap(card);
    client.Sent();
    return client;
}

/// Launches from the line-up, retreats from the map and leaves the result. Gives the launch's command.
std::string Fight(Client& client, const Reply& retreat = Reply()) {
    // Emptying the log here makes the launch the first entry when at(0) is read below. The caller
    // must already have left the stage sheet for the line-up.
    client.Sent();
    client.Tap("MyWujiangPref#20");
    client.Tap("chuzhanbtn");
    const std::string command = client.Sent().at(0);
    // This button is not on screen after every launch, so it is tapped just when shown.
    if (client.IsShown("Tiaoguo")) client.Tap("Tiaoguo");
    // Queued before the two retreat taps, because the reply must be waiting when the client sends
    // the chetui command. Progress that a test wants to arrive with the end of a fight travels in
    // it.
    client.Server().Once("chetui", retreat);
    client.Tap("OnClickChetui");
    client.Tap("Chetui");
    client.Tap("Fanhui");
    return command;
}

// Refusal is tested just below both conditions: progress 9 with a tip that asks for chapter ten,
// and level 59. The second client has a far lower level, so what lets it in is the default
// progress of the test player, not its level.
TEST(Departure, OpensByProgressOrLevelAndShowsTheUnlockedModes) {
    auto refused = Enter(Player().Level(59).Item("战棋主线进度", 9));
    refused.Tap("chuzhengbtn");
    EXPECT_TRUE(refused.Shows("需要通过主线第十章才可解锁"));
    EXPECT_FALSE(refused.IsShown("chuzhengMain"));

    auto client = Enter(Player().Level(29).Item("战棋", 0).Resource("pianIndex", 1).Resource("zhangjieIndex", 6));
    client.Tap("chuzhengbtn");
    for (const char* shown : {"juexingbtn", "gongdazhudibtn"}) EXPECT_TRUE(client.IsShown(shown)) << shown;
    for (const char* hidden : {"jianghunbtn", "yanwuchangbtn", "guoguanzhanjiangbtn"}) {
        EXPECT_FALSE(client.IsShown(hidden)) << hidden;
    }
    EXPECT_EQ(client.Text("jxmr"), "每日奖励:3");
    // The menu being open does not open its modes: at level 29 the storyline card still answers
    // with its own demand for level 30.
    client.Tap("Zhuxian");
    EXPECT_TRUE(client.Shows("需要队伍等级达到30级开放"));
}

TEST(Departure, EveryModeLeadsBackToTheMenuAndThenToTheHub) {
    auto client = Enter();
    client.Tap("chuzhengbtn");
    // The cards are tapped in one session, so each pass depends on the previous Fanhui having
    // restored the menu. The last Fanhui, pressed on the menu itself, leads to the hub.
    for (const char* card :
         {"Zhuxian", "juexingbtn", "jianghunbtn", "gongdazhudibtn", "guoguanzhanjiangbtn", "OpenXianshihuodong"}) {
        client.Tap(card);
        EXPECT_FALSE(client.IsShown("chuzhengMain")) << card;
        client.Tap("Fanhui");
        EXPECT_TRUE(client.IsShown("chuzhengMain")) << card;
    }
    client.Tap("Fanhui");
    EXPECT_TRUE(client.IsShown("main"));
}

TEST(Storyline, PlaysAChapterAtEachDifficulty) {
    auto client = InMode("Zhuxian");
    client.Tap("Dongzhuo");
    // The launch command carries the difficulty, then the volume and the chapter: volume 2 with
    // the entry at index 1, which is chapter two, gives "2,2,". Putting 普通 last makes the loop
    // also prove that a player can come back down from a higher difficulty.
    for (const auto& [button, stars, command] : {std::tuple{"OnClickZhuxianJingrui", "6/10", "chuzheng,精锐|0|2,2,"},
                                                 {"OnClickZhuxianYingxiong", "0/5", "chuzheng,英雄|0|2,2,"},
                                                 {"OnClickZhuxianPutong", "14/15", "chuzheng,普通|0|2,2,"}}) {
        client.Tap(button);
        EXPECT_EQ(client.Text("starnum"), stars);
        client.Tap("ZhangjieClick#1");
        EXPECT_EQ(client.Text("zhangjieIndex"), "第二章");
        EXPECT_THAT(client.Texts("chanchus"), ElementsAre("金币", "盘古"));
        client.Tap("Chuzheng");
        EXPECT_THAT(Fight(client), StartsWith(command));
        // After the fight the stage sheet must be closed, or the next pass could not tap another
        // difficulty on the chapter list beneath it.
        EXPECT_FALSE(client.IsShown("guanqiaDesc"));
    }
}

TEST(Storyline, ClearingTheLastChapterKeepsTheVolumeOpenAndShowsItsStars) {
    // Progress stands at the fifth and last chapter of volume 2, which is why volume 3 is not
    // offered yet.
    auto client = InMode("Zhuxian", Player().Resource("pianIndex", 2).Resource("zhangjieIndex", 5));
    EXPECT_FALSE(client.IsShown("Qunxiong"));
    client.Tap("Dongzhuo");
    client.Tap("ZhangjieClick#4");
    client.Tap("Chuzheng");
    // Builds the resource block of a player who is already at volume 3, chapter 1, in the text
    // form the server sends. The retreat reply below delivers it, so progress moves while volume 2
    // is the one on screen.
    const std::string advanced =
        Player().Resource("pianIndex", 3).Resource("zhangjieIndex", 1).Build().resources.Text();
    Fight(client,
          Reply().Block("userziyuan", advanced).Block("zhuxianpians", "2_董卓篇_普通_15_3,3,3,3,3_15,将印x2,0_"));
    // Although progress now points at volume 3, the page still lists the five chapters of volume
    // 2. Its star count comes from the new record: five chapters at 3 stars make 15 of 15.
    EXPECT_EQ(client.Count("ZhangjieClick"), 5);
    EXPECT_EQ(client.Text("starnum"), "15/15");
    client.Tap("Fanhui");
    client.Tap("Qunxiong");
    // Volume 3 was entered at chapter index 1, so a single chapter is listed.
    EXPECT_EQ(client.Count("ZhangjieClick"), 1);
}

TEST(Storyline, RefusesDifficultiesThatAreNotEarned) {
    // Both conditions are missed by one: the record holds 6 stars where 7 are asked for, and the
    // level is 59 where 60 is needed. After either refusal the difficulty label must still read
    // 普通.
    auto client =
        InMode("Zhuxian", Player().Level(59).Block("zhuxianpians", "1_黄巾篇_普通_6_3,3,0,0,0,0,0_7,宝石x5,0_"));
    client.Tap("Huangjin");
    for (const auto& [button, tip] : {std::pair{"OnClickZhuxianJingrui", "本篇普通难度评价达到7星后开启精锐难度"},
                                      {"OnClickZhuxianYingxiong", "队伍等级60后开启英雄难度"}}) {
        client.Tap(button);
        EXPECT_TRUE(client.Shows(tip));
        EXPECT_EQ(client.Text("nandu"), "普通");
    }
}

TEST(Storyline, OnlyARevealedGeneralCanBePreferred) {
    auto client = InMode("Zhuxian");
    client.Tap("Dongzhuo");
    client.Server().Once("getzhuojiangshow", Reply().Pstr("华雄,|李儒,SR,犹豫,策|"));
    client.Tap("zhuojiangshowbtn");
    EXPECT_THAT(client.Texts("attitude"), ElementsAre("???", "犹豫"));
    EXPECT_EQ(client.Text("youxianzhuojiang"), "无");
    EXPECT_EQ(client.Text("zhaoxiangdiannum"), "140");
    client.Tap("ZhuojiangShowJianglingPref#0");
    client.Tap("ZhuojiangShowJianglingPref#1");
    // The tap on row 0 leaves no trace in the log; the one on row 1 sends the volume number and
    // the general's name.
    EXPECT_THAT(client.Sent(), ElementsAre("getzhuojiangshow,2", "choosezhuojiangname,2,李儒"));
    EXPECT_EQ(client.Text("youxianzhuojiang"), "李儒");
}

TEST(Storyline, TheTutorialShortcutLaunchesStageZero) {
    auto client = Enter();
    client.Server().Once("chuzheng", Reply().Status(2));
    // The feature is called directly instead of through a tap, so the test has to settle the
    // client itself before reading the log. The expected command names volume 1 and stage 0, a
    // stage number that no chapter entry in these tests produces.
    client.Features().campaigns.storyline->Jiaocheng();
    client.Settle();
    EXPECT_THAT(client.Sent(), ElementsAre(StartsWith("chuzheng,普通|0|1,0,")));
}

TEST(Relics, OpenAtTheRelicOfTheServersWeekday) {
    // This registration date lies more than eight days back, so the weekday alone decides which
    // relic opens.
    auto client = Enter(Player().Resource("registertime", "2024.3.7"));
    client.Tap("chuzhengbtn");
    // From Friday on.
    for (const auto& [shrine, relic] : {std::pair{"青龙祠", "娲皇宫"},
                                        {"白虎祠", "蚩尤城"},
                                        {"朱雀祠", "盘古庙"},
                                        {"青龙祠", "火神殿"},
                                        {"白虎祠", "娲皇宫"},
                                        {"青龙祠", "蚩尤城"},
                                        {"白虎祠", "火神殿"}}) {
        client.Tap("juexingbtn");
        EXPECT_EQ(client.Text("citangmane"), shrine);
        client.Tap("Fanhui");
        client.Tap("jianghunbtn");
        EXPECT_EQ(client.Text("shangguname"), relic);
        client.Tap("Fanhui");
        // Moves the server's day by changing the offset between server and device time, while the
        // device clock stays put. Seven rows make a full week: 火神殿, for example, comes up on the
        // fourth and seventh rows, Monday and Thursday.
        client.Game().state.timesp += 24 * 3600;
    }
}

TEST(Relics, AreAllOpenOnlyInTheFirstEightDays) {
    // The simulated today is 2024.3.15, a Friday. Counting the registration day as the first, 3.8
    // makes today the eighth day, so the tapped relic opens; 3.7 makes it the ninth, and the page
    // stays on Friday's relic and shows the tip.
    for (const auto& [registered, shown] : {std::pair{"2024.3.8", "火神殿"}, {"2024.3.7", "娲皇宫"}}) {
        auto client = InMode("jianghunbtn", Player().Resource("registertime", registered));
        client.Tap("Zhurong");
        EXPECT_EQ(client.Text("shangguname"), shown);
        // The expected name is a character pointer, so one side is turned into a std::string to
        // compare the text and not the addresses.
        EXPECT_EQ(client.Shows("此遗迹只在星期一四开放"), shown == std::string("娲皇宫"));
    }
}

TEST(Relics, DescribeTheirFloors) {
    // A count of 12 is enough to reach index 12, the thirteenth floor, which the last row needs.
    auto client = InMode("jianghunbtn", Player().Item("女娲", 12));
    for (const auto& [floor, level, grain, lastDrop] :
         {std::tuple{"#5", "45", "30", "特效*三"}, {"#11", "70", "30", "特效*三"}, {"#12", "80", "120", "特效*三"}}) {
        // Indexes count from zero, so the rows open floors 6, 12 and 13. Between the last two the
        // grain cost jumps from 30 to 120. The Back at the end of the loop closes the sheet so
        // that the floor list can be tapped again.
        client.Tap(std::string("ZhangjieClick") + floor);
        EXPECT_EQ(client.Text("needlv"), level);
        EXPECT_EQ(client.Text("needliangcao"), grain);
        EXPECT_EQ(client.Texts("chanchus").back(), lastDrop);
        client.Tap("Back");
    }
    client.Tap("Fanhui");
    client.Tap("juexingbtn");
    client.Tap("Zhuque");
    EXPECT_EQ(client.Count("ZhangjieClick"), 8);
    client.Tap("ZhangjieClick#2");
    EXPECT_EQ(client.Text("needlv"), "25");
    client.Tap("Chuzheng");
    // The shrine's number is joined to its prefix and the floor follows, so the third shrine and
    // index 2 give "jx3,3,".
    EXPECT_THAT(Fight(client), StartsWith("chuzheng,jx3,3,"));
}

TEST(StageSheet, AVolumeOrChapterOutsideItsTableLeavesItsPlaceBlank) {
    // One state to set up and the three labels it must yield. In the storyline, a bad volume
    // blanks both the volume and the chapter name, while a bad chapter blanks the name and the
    // ordinal. In the relics the first label is fixed and the name follows the volume, so chapter
    // 14 loses nothing but its ordinal.
    struct Case {
        std::string kind;
        int volume, chapter;
        std::string pianL, zhangjiename, zhangjieIndex;
    };
    auto client = InMode("Zhuxian");
    for (const auto& [kind, volume, chapter, pianL, name, index] :
         {Case{"zhuxian", 2, 2, "董卓篇", "虎牢关", "第二章"}, Case{"zhuxian", 9, 2, "", "", "第二章"},
          Case{"zhuxian", 2, 14, "董卓篇", "", ""}, Case{"zhuxian", 0, 0, "", "", ""},
          Case{"jianghun", 2, 3, "上古之地", "娲皇宫", "第三层"}, Case{"jianghun", 5, 3, "上古之地", "", "第三层"},
          Case{"jianghun", 1, 14, "上古之地", "火神殿", ""}}) {
        // Kind and volume are written into the shared state before Open, which receives the
        // chapter alone and takes the rest from there.
        client.Game().state.zhandoutype = kind;
        client.Game().state.piannow = volume;
        client.Features().campaigns.description->Open(chapter);
        // Joining the labels with a separator keeps a blank one visible, so a text that slips into
        // its neighbour's place fails the check.
        EXPECT_EQ(client.Text("pianL") + "|" + client.Text("zhangjiename") + "|" + client.Text("zhangjieIndex"),
                  pianL + "|" + name + "|" + index)
            << kind << volume << " " << chapter;
        client.Features().campaigns.description->Back();
    }
}

TEST(Relics, TheGuideReplaysALineUpAndABadReportLeavesAWayBack) {
    auto client = InMode("jianghunbtn");
    client.Tap("ZhangjieClick");
    client.Tap("gongluebtn");
    EXPECT_EQ(client.Count("BossInfoSkillPref"), 3);
    client.Tap("OnClickZhenrong");
    // Announces the error before the malformed report is queued and requested. The client reacts
    // to it by sending an errorinfo command, which the list below expects in third place.
    client.ExpectErrors();
    client.Server().Once("getshangguzhanbao", Reply().Pstr("坏"));
    client.Tap("GetZhanbao#1");
    EXPECT_THAT(client.Sent(),
                ElementsAre("getshanggugonglue,jh2,1", "getshangguzhanbao,7002", StartsWith("errorinfo,")));

    // The same path is walked again in the same session, which works only if the bad report left
    // the stage sheet usable.
    client.Tap("gongluebtn");
    client.Tap("OnClickZhenrong");
    client.Tap("GetZhanbao");
    EXPECT_TRUE(client.IsShown("zhandou"));
    EXPECT_FALSE(client.IsShown("shanggugonglueInter"));
    // The guide is hidden while the replay runs and comes back with its line-ups when it is over;
    // closing it then uncovers the stage sheet it was opened from.
    client.WaitUntilShown("ShanguzhenrongPref");
    client.Tap("CloseShangguGonglue");
    EXPECT_TRUE(client.IsShown("guanqiaDesc"));
}

TEST(Campaign, OpensStagesByProgressAndComesBackFromABattleAndItsEvent) {
    auto client = Enter();
    client.Tap("zhanyibtn");
    EXPECT_THAT(client.Texts("indexl"), ElementsAre("第3章", "第2章", "第1章"));
    client.Tap("ZhanyizhangjiePref#1");
    // The label is read before the button is pressed, so the first row is the difficulty the
    // chapter opens with. Three presses go round the cycle, and the fourth row shows it starting
    // over. That pass presses once more and leaves chapter 2 on 英雄, which has no stages.
    for (const auto& [difficulty, stages] : {std::pair{"精锐", 2}, {"英雄", 0}, {"简单", 7}, {"精锐", 2}}) {
        EXPECT_EQ(client.Text("zynandul"), difficulty);
        EXPECT_EQ(client.Count("zhanyiguanqiaClick"), stages);
        client.Tap("ChangeZhanyiNandu");
    }

    // The newest chapter does not inherit a difficulty that it cannot leave.
    client.Tap("Fanhui");
    // Chapters are listed newest first, so index 0 is chapter 3. The four stages here and the 简单
    // in the launch command show that the 英雄 left behind on chapter 2 did not carry over.
    client.Tap("ZhanyizhangjiePref#0");
    EXPECT_EQ(client.Text("zystjloutl"), "于禁");
    EXPECT_EQ(client.Count("zhanyiguanqiaClick"), 4);
    client.Tap("zhanyiguanqiaClick");
    EXPECT_EQ(client.Game().state.chuzhanmaxnum, 3);
    client.Tap("MyWujiangPref#20");
    client.Tap("chuzhanbtn");
    EXPECT_THAT(client.Sent(), ElementsAre("getzhanyiinfo,", StartsWith("zhanyifight,简单,3,1,")));

    client.Tap("zidongbtn");
    client.WaitUntilShown("zhandouresult");
    // The event's reply brings an item block in which 战役3 stands at 4. Back on the chapter this
    // opens one stage more than that count, five instead of the earlier four.
    const std::string items = Player().Item("战役3", 4).Build().items.Text();
    client.Server().Once("checkzhanyishijian", Reply().Pstr("溃兵来投").Block("userdaoju", items));
    client.Wait(3);
    client.Tap("Fanhui");
    client.Tap("zhanyishijianchoose");
    EXPECT_EQ(client.Count("zhanyiguanqiaClick"), 5);
}

TEST(Ladder, GradesTheRunAndIsFetchedAgainAfterAFight) {
    // The flag decides whether there is a grade at all: without it even "12" gives an empty text.
    EXPECT_EQ(campaigns::GetGGStr("12", false), "");
    EXPECT_EQ(campaigns::GetGGStr("12", true), "SSS+");
    EXPECT_EQ(campaigns::GetGGStr("0", true), "C");

    auto client = InMode("guoguanzhanjiangbtn");
    EXPECT_EQ(client.Text("currentjindu"), "B+");
    EXPECT_EQ(client.Text("maxjindu"), "S");
    client.Tap("GGZJChuzhan");
    // Has to be queued before the fight, since leaving the result fetches the ladder again. The
    // new numbers turn the current grade from B+ into A, which a page kept from before the fight
    // would not show.
    client.Server().Once("getggzjinfo", Reply().Status(0).Pstr("4,7,五,甲,魏,无"));
    EXPECT_THAT(Fight(client), StartsWith("chuzheng,gg,,"));
    EXPECT_EQ(client.Text("currentjindu"), "A");

    client.Tap("Fanhui");
    // A default reply lacks the status 0 that the successful fetch above carried, so entry is
    // refused and the menu stays open.
    client.Server().Once("getggzjinfo", Reply());
    client.Tap("guoguanzhanjiangbtn");
    EXPECT_TRUE(client.Shows("暂时无法进入"));
    EXPECT_TRUE(client.IsShown("chuzhengMain"));
}

}  // namespace
}  // namespace kw::test
