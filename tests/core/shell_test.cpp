/*
 * Runs the client's shell on simulated time: tips, banners, sounds and press reports, then ports
 * and skill texts without a client. The Shell fixture stops at the start screen and keeps a
 * reference to the game's tips. Tests read the labels and requests that result, and a bare Sent()
 * throws away what the launch had sent.
 */
#include <gmock/gmock.h>

#include "base/fields.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/popup_guard.h"
#include "core/shell/port.h"
#include "core/shell/signals.h"
#include "core/shell/sound_manager.h"
#include "core/shell/tips.h"
#include "core/state/war_chess_skill.h"
#include "drive/driver.h"
#include "platform/memory_device.h"
#include "support/client.h"
#include "ui/widgets/label.h"

namespace kw::test {
namespace {

using namespace testing;

class Shell : public Test {
protected:
    Client client = StartScreen();
    core::Tips& tips = client.Game().tips;
};

TEST_F(Shell, CentreTipsTakeTurns) {
    int faded = 0;
    client.Game().signals.centreBannerFaded.Connect([&] { ++faded; });
    // The empty text takes no turn, which is why two fades and not three are expected.
    for (const char* text : {"一", "", "二"}) tips.Add(text);

    for (const char* text : {"一", "二"}) {
        // A turn lasts 0.1 + 2.2 + 0.35 = 2.65 seconds: not up at 0.1, fully opaque at 2.3, gone
        // at the end.
        client.Wait(0.1);
        EXPECT_FALSE(client.IsShown("centershow2"));
        client.Wait(2.2);
        EXPECT_EQ(client.Text("centershowl2"), text);
        EXPECT_EQ(client.Find("centershow2").Opacity(), 1);
        client.Wait(0.35);
    }
    EXPECT_EQ(faded, 2);
}

TEST_F(Shell, TheBattleBannerHoldsThePlaybackForTwoSecondsAtNormalSpeed) {
    bool faded = false;
    client.Game().signals.battleBannerFaded.Connect([&] { faded = true; });
    tips.CenterShow("第一回合");
    client.Wait(1.8);
    EXPECT_FALSE(faded);
    client.Wait(0.2);
    EXPECT_TRUE(faded);
}

TEST_F(Shell, DriftingLinesComeOnTimeAndDestroyThemselves) {
    tips.AddSys("世界消息", "w");
    tips.AddSys("公告", "red");
    tips.AddFloating("粮草不足");
    // The floating line was added last but does not wait for the system lines. Those come one at a
    // time: the first is up at 10.1 seconds, the second at 31.6.
    client.Wait(1.9);
    EXPECT_THAT(client.Texts("FightTipPref"), ElementsAre("粮草不足"));

    client.Wait(8.2);
    ASSERT_THAT(client.Texts("FightTipPref"), ElementsAre("世界消息"));
    auto& message = dynamic_cast<ui::Label&>(client.Find("FightTipPref"));
    EXPECT_EQ(message.GetColour(), ui::theme::kRed);
    EXPECT_FLOAT_EQ(message.Bounds().width, 100);

    client.Wait(21.5);
    EXPECT_THAT(client.Texts("FightTipPref"), ElementsAre("公告"));
}

TEST_F(Shell, TheModalTipGuardsButtonsAndSwallowsThePressThatClosesIt) {
    const ui::Point start = client.Find("OnClickStartGame").Bounds().Centre();
    client.Sent();
    tips.SetTip("请注意");
    client.Game().channel.MyWujiangs();
    EXPECT_TRUE(client.Game().guard.IsFriendInterActive());

    // The point was taken before the tip opened, so this press lands where the start button is. It
    // closes the tip and goes no further. The empty Sent() below also shows that MyWujiangs sent
    // nothing under the tip.
    client.TapAt(start);
    EXPECT_FALSE(client.Game().guard.IsFriendInterActive());
    EXPECT_FALSE(client.IsShown("loginmain"));
    EXPECT_THAT(client.Sent(), IsEmpty());
}

TEST_F(Shell, TheLargeTipIsSizedToItsText) {
    // Sixteen letters fit on one line of height 20; the seventeenth starts a second, giving 40.
    for (const auto& [length, height] : {std::pair{16, 20}, {17, 40}}) {
        tips.OpenBigTip(std::string(length, 'a'));
        EXPECT_EQ(client.Find("bigtipl").Bounds().height, height);
        client.Tap("CloseBigTip");
    }
}

TEST_F(Shell, ButtonsClickUntilTheSoundIsSwitchedOffForGood) {
    client.Tap("getslistbtn");
    client.Game().sound.SetOn(false);
    client.Tap("CloseServerList");
    // The new launch shows that the switch outlives the running game: of three taps only the first
    // is heard.
    client.Launch();
    client.Tap("getslistbtn");
    EXPECT_THAT(client.Device().audio.effects, ElementsAre("点击"));
}

TEST_F(Shell, PressesAreSentInBatchesOfAHundredAndOne) {
    client.Sent();
    client.Driver().Press({12, 30.5});
    client.Driver().Frames(11);
    client.Driver().Release({14, 30});
    // The drag and these hundred taps make 101 presses, still unsent; one more tap releases a
    // message with 101 fields.
    for (int tap = 0; tap < 100; ++tap) client.TapAt({5, 5});
    EXPECT_THAT(client.SentWithPolls(), IsEmpty());

    client.TapAt({5, 5});
    const std::vector<std::string> sent = client.SentWithPolls();
    ASSERT_THAT(sent, ElementsAre(StartsWith("posclick,12:30.5|14:30|100_5:5|5:5|")));
    EXPECT_EQ(Fields(sent[0], '_').Count(), 101);
}

TEST(Ports, AreHarmlessAndListedUntilConnected) {
    core::PortSet set;
    core::Port<int(int)> twice(set, "twice");
    core::Port<void()> other(set, "other");
    EXPECT_EQ(twice(4), 0);

    twice.Connect([](int value) { return 2 * value; });
    EXPECT_EQ(twice(4), 8);
    EXPECT_THAT(set.Unconnected(), ElementsAre("other"));
}

TEST(WarChessSkills, AreDescribedFromTheirCodes) {
    // The number is not always used as it stands: 5 becomes 10% for 鼓舞. An unknown skill keeps the
    // frame without an effect, while a missing, unreadable or surplus part gives an empty text.
    for (const auto& [code, description] : {std::pair{"攻击 9", "作为副将时我军攻击加9%(战棋玩法)"},
                                            {"抵抗 10", "作为主将时我军谋略抵抗加10%(战棋玩法)"},
                                            {"鼓舞 5", "作为主将时，治疗系数+10%(战棋玩法)"},
                                            {"未知 12", "作为主将时(战棋玩法)"},
                                            {"未知", ""},
                                            {"攻击 五", ""},
                                            {"攻击 5 5", ""}}) {
        EXPECT_EQ(core::GetStrByZhujiangji(code), description) << code;
    }
}

}  // namespace
}  // namespace kw::test
