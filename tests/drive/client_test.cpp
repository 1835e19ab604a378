/*
 * Exercises the test client itself: it enters a game, sends requests, reads what is on screen and
 * works the widgets by name. Sent() hands over the requests made since its last call and empties
 * the list, so each check on it covers only new traffic. AddPage lays a scratch page over the
 * game, which lets the widget tests choose their own labels and rows.
 */
#include "support/client.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "core/channel/kw_game_manager.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "ui/widgets.h"

namespace kw::test {
namespace {

using sandbox::Reply;
using namespace testing;

ui::Page& AddPage(Client& client) {
    auto& page = client.Game().screens.popups.Add<ui::Page>("page", "试验", "back", [] {});
    page.Show();
    return page;
}

TEST(Client, TwoPlayInOneProcess) {
    auto first = Enter(Player().Level(19));
    auto second = StartScreen();
    EXPECT_TRUE(first.IsShown("kwgame"));
    EXPECT_FALSE(second.IsShown("kwgame"));

    first.Send("getmoney", "1");
    EXPECT_THAT(first.Sent(), ElementsAre("getmoney,1"));
    // Nothing was sent since the read above, so the list is empty now.
    EXPECT_THAT(first.Sent(), IsEmpty());
    EXPECT_THAT(second.Sent(), ElementsAre("getnowserver,0,ad1.4"));
}

TEST(Client, ReadsLabelsRowsAndQueuedTips) {
    auto client = Enter();
    auto& body = AddPage(client).Body();
    for (const auto* caption : {"[ff0000]甲[-]", "乙"}) body.Add<ui::Button>("row", caption, [] {});
    body.Add<ui::Button>("row", "丙", [] {}).Hide();
    client.Game().tips.Add("[ff0000]宝石[-]不足");

    EXPECT_THAT(client.Texts("row"), ElementsAre("甲", "乙"));
    // Indices count from zero: row#1 is the second row.
    EXPECT_EQ(client.Text("row#1"), "乙");
    EXPECT_TRUE(client.Shows("宝石不足"));
    // Shows compares the whole label without its colour tags, so a part of 宝石不足 is no match.
    EXPECT_FALSE(client.Shows("宝石"));
    EXPECT_FALSE(client.Shows("丙"));
    client.WaitUntil([&] { return !client.Shows("宝石不足"); });
}

TEST(Client, HoldsAndDrags) {
    auto client = Enter();
    int holds = 0, taps = 0;
    auto& list = AddPage(client).Body().Add<ui::ScrollView>("list").Grow();
    for (int row = 0; row < 40; ++row) {
        list.Content().Add<ui::Button>("row", "行", [&] { ++taps; }).OnHold([&] { ++holds; });
    }
    client.Hold("row");
    const float top = client.Find("row").Bounds().y;
    // Dragging up by 200 carries the content along: row 0 ends 200 above where it was. Neither
    // this nor the hold may count as a tap.
    client.Drag("row#8", {0, -200});
    client.Wait(1);
    EXPECT_NEAR(client.Find("row").Bounds().y, top - 200, 2);
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(taps, 0);
}

TEST(Client, ASilentServerHoldsNoTestUp) {
    auto client = Enter();
    client.ExpectErrors();
    client.Server().Once("getmoney", Reply::Silence());
    client.Send("getmoney");
    // The gate is still shut after 89 and open by 91, so the client gives up on a reply between
    // the two.
    client.Wait(89);
    EXPECT_TRUE(client.Game().channel.isSending);
    client.Wait(2);
    EXPECT_FALSE(client.Game().channel.isSending);
}

TEST(Client, AnExceptionInAButtonIsSurvivedButFailsTheTest) {
    // The client is created and destroyed inside the lambda, so even a failure reported on its
    // destruction falls within the macro below.
    const auto play = [] {
        auto client = Enter();
        AddPage(client).Body().Add<ui::Button>("faulty", "错", [] { throw std::runtime_error("swallowed"); });
        client.Tap("faulty");
        client.Tap("back");
    };
    EXPECT_NONFATAL_FAILURE(play(), "swallowed");
}

TEST(Client, ALostConnectionLeadsToAFreshSceneThatCanLogInAgain) {
    auto client = Enter();
    client.DropConnection();
    client.Tap("DiaoxianTip");
    EXPECT_FALSE(client.IsShown("kwgame"));
    client.LogIn();
    EXPECT_TRUE(client.IsShown("kwgame"));
}

}  // namespace
}  // namespace kw::test
