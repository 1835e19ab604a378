/*
 * Checks the chapter menus around the battles: the main line, which opens by progress and level,
 * and the hero stories with their volumes, stars, rewards and sweeps. Player sets the state that
 * the sandbox server starts from, so a test that needs other progress enters with a new client.
 * AtVolume opens one volume and clears the commands sent on the way. The "#n" in a control's name
 * picks the nth of several alike, counted from 0, while the commands count from 1.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "core/shell/navigator.h"
#include "core/shell/tutorial_port.h"
#include "core/state/kw_manager.h"
#include "support/war_chess.h"
#include "support/war_chess_boards.h"
#include "ui/art/pictures.h"
#include "ui/theme.h"
#include "ui/widgets/sprite.h"

namespace kw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Client AtVolume(int position, const Player& player = Player()) {
    auto client = Enter(player);
    client.Tap("OpenZhanqiYXZ");
    client.Tap(fmt::format("ZhanqiYXZPianPref#{}", position));
    client.Sent();
    return client;
}

TEST(MainLine, ShowsTheNextChapterAndOpensByItselfAtItsLevel) {
    struct Case {
        int progress, level;
        std::string number;
    };
    // The chapter offered is progress + 1, so 9 gives the tenth. Chapter 15 stays shut at level 29
    // and opens at 30. Progress outside the range is held to the first or the last chapter: 99
    // gives the 20th and -3 the first.
    for (const auto& [progress, level, number] : {Case{9, 13, "第一十章"}, Case{14, 29, ""}, Case{14, 30, "第一十五章"},
                                                  Case{99, 62, "第二十章"}, Case{-3, 1, "第一章"}}) {
        auto client = Enter(Player().Level(level).Block("war_chess_counters", fmt::format("进度,{}", progress)));
        client.Game().navigator.CheckHasZhuxianCanFight();
        // Joining all matches lets a chapter that did not open compare as an empty string.
        EXPECT_EQ(Join(client.Texts("zhanqizhuxianzhangjieindex"), ""), number);
    }
}

TEST(MainLine, TeachesOnlyBelowLevelThirty) {
    for (const int level : {29, 30}) {
        auto client = Enter(Player().Level(level).Block("war_chess_counters", "进度,2"));
        std::vector<std::string> lessons;
        client.Game().tutorial.OpenYindao.Connect([] {});
        client.Game().tutorial.InitAyindao.Connect([&](std::string_view name) { lessons.emplace_back(name); });
        client.Features().maps.warChess->mainLine.UpdateZhanqiZhuxianAction();
        client.Tap("OnClickZhanqiZhuxianZhang");
        EXPECT_THAT(client.Sent(), ElementsAre("zhanqichuzhan,3"));
        // The command is the same at both levels; only the lessons differ, and 30 is the first
        // level without them.
        EXPECT_EQ(Join(lessons, " "), level < 30 ? "使用储备经验引导 战旗队伍职业更换一" : "");
    }
}

TEST(HeroStories, WaitForTheMainLineAndForStars) {
    auto early = Enter(Player().Item("战棋主线进度", 7));
    early.Features().maps.warChess->heroStories.OpenZhanqiYXZ();
    EXPECT_TRUE(early.Shows("需要通关主线第八章才可解锁"));
    // The refusal is made by the client itself, so no command may have gone out.
    EXPECT_THAT(early.Sent(), IsEmpty());

    auto client = AtVolume(0, Player().Item("战棋主线进度", 9));
    client.Tap("ZhanqiYXZZhangPref#3");
    EXPECT_TRUE(client.Shows("需要先通关主线第十章"));
    // The fourth chapter was refused in normal mode for want of main line progress, but in hard
    // mode it opens and shows its price.
    client.Tap("OnClickYXZHard");
    client.Tap("ZhanqiYXZZhangPref#3");
    EXPECT_EQ(client.Text("yxzneedlc"), "粮草x15");
    client.Tap("CloseZhanqiYxzZhangdesc");

    client.Tap("YXZBack");
    // The next two volumes each fail on another condition: the second has too few stars for hard
    // mode, the third waits for a chapter to be won.
    client.Tap("ZhanqiYXZPianPref#1");
    client.Tap("OnClickYXZHard");
    EXPECT_TRUE(client.Shows("普通难度达到12星后可开启困难难度"));
    client.Tap("YXZBack");
    client.Tap("ZhanqiYXZPianPref#2");
    EXPECT_TRUE(client.Shows("通关第二章后开启"));
}

TEST(HeroStories, ThePreviewColoursTheGroundByItsOwnTable) {
    auto client = AtVolume(0);
    const maps::TestTerrain terrain{{{0, 0}, "林"}, {{1, 0}, "下邳"}, {{2, 0}, "江"}, {{3, 0}, "战船"}};
    // Puts a small map into the answer to the entry command, so it has to be set before the button
    // is tapped. The map is one row of five cells, and the fifth, which has no terrain given, is
    // plain.
    client.Server().SetHook([&](const sandbox::Command& command, sandbox::Reply& reply) {
        if (command.Word() == "zhanqiyxzchuzhan") reply.Pstr(2, maps::MapText(5, 1, {{1, 4, 0, 1}}, terrain));
    });
    client.Features().maps.warChess->heroStories.JumpTo(201, 2);
    client.Tap("EnterZhanqiYXZChuzhan");
    client.Tap("dituxiangqing");
    const Colour darkGreen{0, 0.2f, 0}, earth{0.5f, 0.4f, 0.15f};
    const std::vector<std::string> expected{
        ui::picture::Terrain("林", darkGreen), ui::picture::Terrain("下邳", ui::theme::kClear, true),
        ui::picture::Terrain("江", ui::theme::kClear), ui::picture::Terrain("战船", earth, true),
        ui::picture::Terrain("平原", ui::theme::kClear)};
    // In a single row, the number of a cell's view equals its x, so the expected pictures stand in
    // map order.
    for (int cell = 0; cell < std::ssize(expected); ++cell) {
        const auto& shown = dynamic_cast<const ui::Sprite&>(client.Find(fmt::format("ZhanqiSmallNodePref#{}", cell)));
        EXPECT_EQ(shown.Picture(), expected[cell]) << cell;
    }
}

TEST(HeroStories, SweepsAChapterAndClaimsATier) {
    auto client = AtVolume(0);
    EXPECT_TRUE(client.IsShown("pianjianglitanhao"));
    client.Tap("OnClickJiangliYulan");
    // The second button claims tier 2, which the command sent further down confirms.
    client.Tap("lingqubtn#1");
    client.Tap("lingqu");
    EXPECT_TRUE(client.Shows("领取成功") && client.Shows("已领取过"));
    client.Tap("CloseJLYL");
    client.Tap("OnClickYXZNormal");
    EXPECT_FALSE(client.IsShown("pianjianglitanhao")) << "only the highest tier reached counts";

    client.Tap("ZhanqiYXZZhangPref#1");
    client.Tap("OnClickYXZSaodang");
    // The record was last cleared in AtVolume, so both the claim and the sweep are in it.
    EXPECT_THAT(client.Sent(), ElementsAre("getzhanqiyxzpianbunos,1,2", "yxzsaodang,1,2"));
    EXPECT_EQ(client.Count("ZhandouResultItem"), 3);
    client.Tap("CloseSaodang");
    EXPECT_EQ(client.Text("yxzshengyunum"), "4");
}

TEST(HeroStories, ASweptBlankTellsWhatItIs) {
    auto client =
        AtVolume(0, Player().Block("war_chess_spoils", "原胚*坚守,1,原胚*三,可赋予三号位将魂&宝石,10,ziyuan,不读"));
    client.Tap("ZhanqiYXZZhangPref#1");
    client.Tap("OnClickYXZSaodang");
    EXPECT_THAT(client.Texts("itemname"), ElementsAre("原胚*坚守", "宝石"));
    client.Tap("ZhandouResultItem");
    EXPECT_TRUE(client.Shows("可赋予三号位将魂"));
    // Searches for a part of a text, so the description of the plain item may not turn up inside a
    // longer line either.
    EXPECT_FALSE(client.ShowsPart("不读"));
}

TEST(HeroStories, ComeBackToThePlayedChapterWithItsNewStars) {
    auto client = AtVolume(0);
    client.Features().maps.warChess->heroStories.JumpTo(201, 2);
    EXPECT_EQ(client.Text("yxzjianglitype"), "首通奖励");
    client.Tap("EnterZhanqiYXZChuzhan");
    client.Tap("chuzhanbtn");
    EXPECT_THAT(client.Sent(), ElementsAre("zhanqiyxzchuzhan,201,2", testing::StartsWith("enterzhanqimap,201_2,")));
    PlayOn(client);

    // Plays the server's end of a battle: one reply carries the order to quit and, as its second
    // string, the new list of volumes. Once serves a single request, so each call sets the reply
    // again before asking for it.
    const auto finish = [&](const std::string& volumes) {
        const auto reply = sandbox::Reply().Status(2).Pstr("quitzhanqi>>1").Pstr(2, volumes);
        client.Server().Once("zhanqireceivefromplayer", reply);
        client.Send("zhanqireceivefromplayer", "getmsg");
        client.Wait(0.1);
    };
    // Chapter 2 of volume 201 comes back with two stars, and the menu must return to that chapter
    // and show them.
    finish("201|卷|开启_1|2,章,星级_2,,,5,故事,胜|");
    EXPECT_EQ(client.Text("yxzstars"), "★★☆");

    // This time the new list lacks volume 201, so the menu has to fall back to a volume that still
    // exists.
    BoardOf(client).OpenZhanqi("");
    finish("7|别卷|开启_1||");
    EXPECT_EQ(client.Text("pianname"), "别卷") << "the played volume is gone";
}

}  // namespace
}  // namespace kw::test
