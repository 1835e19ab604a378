/*
 * Walks through the event list and its pages: timed announcements, recharge rewards, daily sign-in
 * and the treasure floors. Pages are opened by tapping a caption in the list, and server replies
 * are replaced where a test needs short or malformed data. Several checks press something twice or
 * too early and then show that no further command went out.
 */
#include <gmock/gmock.h>

#include "support/client.h"

namespace kw::test {
namespace {

using sandbox::Reply;
using testing::ElementsAre;

TEST(Events, ListsOnlyThoseThatAreOnAndShowsADescription) {
    // The first event starts a minute from now and must stay off the list; the second has been
    // running for 10500 seconds, or 2 hours 55 minutes.
    auto client = Enter(Player()
                            .Item("英雄启程", 0)
                            .Block("events",
                                   "将至_无_${now+60}_${now+99}__deschuodong|"
                                   "群英会_上&下_${now-10500}_${now+60}__deschuodong"));
    client.Tap("Huodong");
    EXPECT_THAT(client.Texts("hdname"), ElementsAre("群英会"));
    EXPECT_TRUE(client.IsShown("tanhao"));
    client.Tap("HuodongPref");
    // With the simulated time just after noon, going back 2 hours 55 minutes gives 9:5 and going
    // on a minute gives 12:1, without leading zeros. The & in the description becomes a line
    // break.
    EXPECT_EQ(client.Text("huodongtime"), "2024.3.15 9:5 - 2024.3.15 12:1");
    EXPECT_EQ(client.Text("huodongdesc"), "上\n下");
    EXPECT_FALSE(client.IsShown("tanhao"));
}

TEST(Events, ClaimsARechargeRewardAndCountsBothRecharges) {
    auto client = Enter();
    client.Tap("Huodong");
    client.Tap("text:充值回馈");
    EXPECT_EQ(client.Text("currentchongzhi"), "68/1666");
    EXPECT_THAT(client.Texts("jindu"), ElementsAre("已领取", "领取", "68/98", "68/1666"));
    // The total of 68 is below this row's 98, so the press sends nothing. Row 1 is ready and sends
    // its own id, 10002, after which its caption changes in place.
    client.Tap("Get#2");
    client.Tap("Get#1");
    EXPECT_THAT(client.Sent(), ElementsAre("chongzhihuikuiget,10002"));
    EXPECT_EQ(client.Text("jindu#1"), "已领取");

    client.Tap("text:开服豪礼");
    EXPECT_EQ(client.Text("currentchongzhi"), "68");
    EXPECT_EQ(client.Count("ChongzhihuikuiPref"), 1);
}

TEST(Events, AClaimAnsweredBeforeAnyPageIsOpenOnlyTellsItsText) {
    auto client = Enter();
    client.Tap("Huodong");
    // Sent directly, as no page with a claim button is open. The reply's text must appear without
    // rows being built on a page that was never filled.
    client.Send("chongzhihuikuiget", "10002");
    EXPECT_TRUE(client.Shows("领取成功"));
    EXPECT_EQ(client.Text("huodongname"), "");
    EXPECT_EQ(client.Count("ChongzhihuikuiPref"), 0);
}

TEST(Events, SignInMarksTheDaysGiven) {
    auto client = Enter();
    // The first text is the number of days already given, the second the rewards. The unreadable
    // middle one keeps an empty cell, so the third day stays in its place.
    client.Server().Once("openqiandao", Reply().Pstr("1").Pstr(2, "将印x2_坏_宝石x50"));
    client.Tap("Huodong");
    client.Tap("text:每日签到");
    EXPECT_THAT(client.Texts("neirongname"), ElementsAre("将印", "", "宝石"));
    EXPECT_EQ(client.Count("given"), 1);
    client.Tap("Quit");
    EXPECT_TRUE(client.IsShown("Huodong"));
}

TEST(Events, TheTreasureOpensEachChestOnceAndToleratesAShortFloor) {
    auto client = Enter();
    client.Tap("Huodong");
    client.Tap("text:汉室宝藏");
    client.Sent();
    client.Tap("HanshibaoxiangPref#7");
    // The repeated tap falls on a chest that is already open, so the log holds one choice.
    client.Tap("HanshibaoxiangPref#7");
    EXPECT_THAT(client.Sent(), ElementsAre("choosehanshibaozang,7"));
    EXPECT_EQ(client.Text("yaoshinum"), "1/11");
    EXPECT_EQ(client.Count("wenhao"), 24);

    // Describes two chests for the whole floor; the page must show those two and not expect the
    // full number of the floor before.
    client.Server().Once("nextcengbaozang", Reply().Pstr("2|说明|关羽|0_close_金币x1,1_open_宝石x2"));
    client.Tap("NextCengbaozang");
    EXPECT_EQ(client.Text("ceng"), "2层");
    EXPECT_EQ(client.Count("HanshibaoxiangPref"), 2);
}

}  // namespace
}  // namespace kw::test
