/*
 * Checks the narrated lines between tutorial steps and the opening that a new player sees before
 * the first chapter. The narration is picked by two counters, told over time and followed by a
 * command that moves the step on. Most checks therefore depend on simulated seconds, and a wait
 * that is changed can move a check to the other side of an event.
 */
#include <gmock/gmock.h>

#include "core/shell/tutorial_port.h"
#include "platform/memory_device.h"
#include "story/narration/narration_script.h"
#include "support/story_steps.h"
#include "ui/node.h"

namespace kw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The kaichang key is set before Launch so that the opening plays after login. Reading Sent at the
// end leaves just the opening's own commands for the tests.
Client AtFirstRun() {
    Client client;
    client.Remember(Player::Guest().Name("云中子龙"));
    client.Device().keys.SetInt("kaichang", 0);
    client.Launch();
    client.LogIn();
    client.Sent();
    return client;
}

TEST(Narration, ChoosesItsLinesByBothCounters) {
    // Step 9 has 3 lines or 4 depending on the chapter, so neither counter is enough alone. A pair
    // with nothing to tell gives an empty list, not an error.
    for (const auto& [step, chapter, lines] :
         {std::tuple{1, 0, 12}, {6, 0, 0}, {6, 4, 3}, {8, 2, 0}, {9, 0, 3}, {9, 1, 4}, {2, 1, 1}}) {
        EXPECT_EQ(std::ssize(story::NarrationLines(step, chapter)), lines) << step << ' ' << chapter;
    }
}

TEST(Narration, TellsLineByLineThenMovesOnAndRevealsTheNextButton) {
    auto client = Enter(Beginner(1));
    client.Game().tutorial.YindaoSwitch();
    client.Wait(3.1);
    EXPECT_THAT(client.Texts("PangbaiprefManager"),
                ElementsAre("回忆起一个月前发生的事，还有点不敢相信。", "你来到了校场。"));

    client.Tap("Mail");
    // Ten seconds are more than enough for further lines, so the unchanged count of 2 shows that
    // the narration pauses behind another screen.
    client.Wait(10);
    client.Tap("MailBack");
    EXPECT_EQ(client.Count("PangbaiprefManager"), 2);

    client.WaitUntilShown("text:出战前先招募一些可用的良将吧。");
    // The new button is still under half opacity after 2.8 seconds and solid one second later, so
    // these two waits bracket its fade. Shortening the second would catch it halfway.
    client.Wait(2.8);
    EXPECT_THAT(client.Sent(), ElementsAre("yindaoswitch,"));
    EXPECT_FALSE(client.IsShown("chuzhengbtn"));
    EXPECT_LT(client.Find("zhaomubtn").Opacity(), 0.5);
    client.Wait(1);
    EXPECT_EQ(client.Find("zhaomubtn").Opacity(), 1);
}

TEST(Narration, EndsAfterLevelTwenty) {
    for (const int level : {20, 21}) {
        auto client = Enter(Beginner(5).Level(level));
        client.Game().tutorial.YindaoSwitch();
        client.Wait(1);
        // The limit includes level 20 itself; at 21 the same call shows nothing.
        EXPECT_EQ(client.IsShown("PangbaiprefManager"), level == 20);
    }
}

TEST(Opening, LaunchesTheFirstChapterOnceTheTextIsTyped) {
    auto client = AtFirstRun();
    // A tap before the text is finished neither skips the opening nor launches the chapter early.
    client.TapAt({200, 400});
    EXPECT_TRUE(client.IsShown("kaichangbgInter"));
    EXPECT_THAT(client.Sent(), IsEmpty());

    client.WaitUntilShown("tapg");
    client.Wait(1);
    // The chapter is requested as soon as the text is done, before the tap that closes the screen.
    EXPECT_THAT(client.Sent(), ElementsAre("zhanqichuzhan,1"));
    client.TapAt({200, 400});
    EXPECT_FALSE(client.IsShown("kaichangbgInter"));
    EXPECT_TRUE(client.IsShown("zhanqi"));
}

TEST(Opening, LetsThePlayerOutWhenTheLineUpIsRefused) {
    auto client = AtFirstRun();
    // Every attempt would be refused, so the single command found below shows that neither the
    // wait nor the tap tries again. The screen must still close, or the player would be stuck on
    // it.
    client.Server().Always("zhanqichuzhan", sandbox::Reply().Status(0));
    client.WaitUntilShown("tapg");
    client.Wait(3);
    client.TapAt({200, 400});
    EXPECT_THAT(client.Sent(), ElementsAre(StartsWith("zhanqichuzhan")));
    EXPECT_FALSE(client.IsShown("kaichangbgInter"));
}

}  // namespace
}  // namespace kw::test
