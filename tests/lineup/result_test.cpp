/*
 * Tests what the player sees after a fight: the result with its grade, experience and rewards, and
 * the battle reports with revenge and replay. Results and records are handed in as raw text, and
 * the checks read back what is shown. Where a test has to prove that the way back opens kwgame
 * again, it hides kwgame first.
 */
#include <gmock/gmock.h>

#include "core/records/zhanbao.h"
#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "core/widgets/zhanbao_pref.h"
#include "support/client.h"
#include "ui/widgets.h"

namespace kw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Result, ListsExperienceAndRewardsThenReturns) {
    auto client = Enter(Player().General("赵云", "level", 40).General("张飞", "level", 39));
    core::Game& game = client.Game();
    const auto id = [&](std::string_view name) { return game.state.GetWujiangByName(name)->id; };
    game.screens.kwgame.Hide();
    // Experience 120, gold 500, rewards joined by &, then the generals' ids. The 500 is listed
    // ahead of the rewards as 金币. Three ids give two experience lines, since one belongs to no
    // general.
    game.battle.ShowResult(true, fmt::format("120|500|将印,2,daoju&华雄,武将|{}|gone|{}", id("张飞"), id("赵云")));
    EXPECT_THAT(client.Texts("addexp"), ElementsAre("-/-", "EXP+120"));
    EXPECT_THAT(client.Texts("itemname"), ElementsAre("金币", "将印", "华雄"));
    EXPECT_FALSE(client.IsShown("pingjiag"));

    client.Tap("Fanhui");
    EXPECT_THAT(client.Sent(), ElementsAre("checkzhanyishijian,"));
    EXPECT_FALSE(client.IsShown("zhandouresult"));
    EXPECT_TRUE(client.IsShown("kwgame"));
}

TEST(Result, GradesAMapWithoutTheStarsOfTheOneBefore) {
    auto client = Enter();
    // The order matters: C comes right after S, so stars left over from S would show, and D comes
    // after A, so a bonus text left over would show too.
    for (const auto& [grade, stars, bonus] : {std::tuple{"S", "★★★", "经验和金币及将魂额外增加25%"},
                                              {"C", "☆☆☆", "经验和金币及将魂额外增加10%"},
                                              {"A", "★★☆", "经验和金币及将魂额外增加20%"},
                                              {"D", "☆☆☆", ""}}) {
        client.Game().state.zhandoupingjia = grade;
        client.Game().battle.ShowResult(true, "");
        EXPECT_EQ(client.Find("stars").PlainText(), stars);
        EXPECT_EQ(client.Find("pingjiajc").PlainText(), bonus);
    }
}

TEST(Result, LeavesAWayBackFromATextThatItCannotRead) {
    auto client = Enter();
    client.ExpectErrors();
    client.Game().screens.kwgame.Hide();
    client.Game().state.zhandoutype = "gongdazhudi";
    // 很多 stands where the experience number belongs. That raises an error, hence ExpectErrors, but
    // the defeat and the button back must still be there.
    client.Game().battle.ShowResult(false, "很多|");
    EXPECT_TRUE(client.IsShown("def"));
    client.Tap("Fanhui");
    EXPECT_THAT(client.Sent(), IsEmpty());
    EXPECT_TRUE(client.IsShown("kwgame"));
}

TEST(Report, OffersRevengeOnlyForALostDefence) {
    auto client = Enter();
    core::Game& game = client.Game();
    auto& list = game.screens.kwgame.Add<ui::Group<core::ZhanbaoPref>>("reports").Dock(ui::Anchor::Top);
    // Of the last two fields, the first tells a win and the second a defence. Record 1 is won, 2
    // is lost but no defence, and 3 is a lost defence, so it alone gets the button.
    list.Show(ReadRecords<core::Zhanbao>("1:甲:30:::0:1:1;2:乙:31:::0:0:0;3:丙:32:::0:0:1", ';', game.state), game);
    EXPECT_THAT(client.Texts("isvic"), ElementsAre("成功", "失败", "失败"));
    EXPECT_EQ(client.Count("fuchoug"), 1);

    client.Tap("fuchoug");
    client.Server().Once("chuzheng", sandbox::Reply().Status(2));
    client.Tap("chuzhanbtn");
    // The 3 is the first field of the lost defence's record, which ties the command to that
    // report.
    EXPECT_THAT(client.Sent(), ElementsAre("chuzheng,fc,3"));
}

TEST(Report, ReplaysAWholeReportAndRefusesAShortOne) {
    auto client = Enter();
    client.ExpectErrors();
    // A record that ends after three fields must open no fight; the usual answer to the next
    // command is whole and does.
    client.Server().Once("guankanfenxiang", sandbox::Reply().Pstr("1:甲:30"));
    client.Send("guankanfenxiang");
    EXPECT_FALSE(client.IsShown("zhandou"));
    client.Send("getlmzzhanbaoxiangxi");
    EXPECT_TRUE(client.Game().state.ishuifang);
    client.WaitUntilShown("winl");
}

}  // namespace
}  // namespace kw::test
