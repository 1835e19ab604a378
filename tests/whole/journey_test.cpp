#include <gmock/gmock.h>

#include "sandbox/account.h"
#include "support/tutorials.h"
#include "support/war_chess.h"

namespace kw::test {
namespace {

using testing::Contains;
using testing::StartsWith;

/// A new player's first road, by taps against the sandbox: a guest names a role, reads the opening, wins the first
/// war-chess chapter with its fight and comes to the hub; some chapters later, back again, recruits and trains.
TEST(Journeys, ANewPlayerFromTheLoginToAGeneralsFirstLevel) {
    Client client;
    client.Launch();
    client.Tap("OnClickStartGame");
    client.Tap("OnClickLogin");
    client.Type("createinput", "子龙");
    client.Tap("CreateSure");
    EXPECT_THAT(client.Sent(), Contains("init,"));

    client.WaitUntilShown("tapg");
    client.Wait(1);
    client.TapAt({200, 400});
    PlayOn(client);
    EXPECT_EQ(client.Text("turnl"), "回合 1/15");
    // The board's own tutorial leads the first move and attack.
    ASSERT_TRUE(Engine(client).Running());
    EXPECT_EQ(FollowToTheEnd(client), 3);
    PlayOn(client);
    EXPECT_EQ(client.Text("turnl"), "回合 2/15");
    EXPECT_EQ(WinTheFirstChapter(client), "★★★");
    client.Tap("CloseZhanqiZhuxian");
    EXPECT_TRUE(client.Shows("已通关1章，继续征战"));
    EXPECT_FALSE(client.IsShown("zhaomubtn"));

    // Four chapters on, as the server keeps them, the player comes back with seals and stored experience.
    client.Server().WithAccount([](sandbox::Account& account) {
        account.SetItem("战棋主线进度", 5);
        account.SetItem("储备经验", 1000);
        account.resources.Set("jiangyin", 10);
    });
    client.Launch();
    client.LogIn();
    client.Sent();
    client.Tap("zhaomubtn");
    client.Tap("UseJiangyin");
    EXPECT_THAT(client.Sent(), Contains(StartsWith("usejiangyin")));
    const std::string recruit = client.Text("wujiangname");
    client.Wait(2);
    client.Tap("zhaomuInter");
    client.Wait(1);
    client.Tap("Fanhui");
    client.Tap("CloseZhanqiZhuxian");

    client.Tap("wujiangbtn");
    client.Tap("text:" + recruit);
    client.Tap("OnClickXiangxi");
    EXPECT_EQ(client.Text("lv"), "1");
    client.Tap("WjLevelup");
    EXPECT_THAT(client.Sent(), Contains(StartsWith("wujiangexpup,")));
    EXPECT_EQ(client.Text("lv"), "2");
}

}  // namespace
}  // namespace kw::test
