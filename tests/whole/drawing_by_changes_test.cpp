#include <gmock/gmock.h>

#include "support/battles.h"
#include "support/drawing_check.h"
#include "ui/widgets.h"
#include "whole/monkey.h"

namespace kw::test {
namespace {

/// Figures breathe, strike, fall and light up, and the dock follows their troops: each frame drawn only where it
/// changed must look as a whole drawing of it does.
TEST(DrawingByChanges, SampleBattlesPlayedToVictoryLookAsWholeDrawingsFrameByFrame) {
    auto client = Enter();
    const DrawingCheck check(client);
    for (const std::string kind : {"pvezhanyi", "pveboss"}) {
        OpenBattle(client, "${battle_start_" + kind + "}", "${battle_turn}");
        client.WaitUntilShown("wujianginfoframe");
        client.Tap("ZhandouWujiangManager#1");
        client.WaitUntil([&] { return !client.IsShown("zhandou"); });
    }
    EXPECT_GT(check.Compared(), 200);
    EXPECT_EQ(check.FirstFault(), "") << check.Faults() << " frames differed";
}

/// Random play reaches pages, pop-ups, lists and their animations that no scripted tour thinks of.
TEST(DrawingByChanges, RandomPlayLooksAsWholeDrawingsDo) {
    for (int round = 0; round < Rounds(); ++round) {
        auto client = Enter();
        // Random taps may ask the sandbox for what it cannot give; only the drawing is judged here.
        client.ExpectErrors();
        const DrawingCheck check(client, 2);
        Monkey monkey(client, 11 + round);
        monkey.Play(120);
        EXPECT_GT(check.Compared(), 200);
        EXPECT_EQ(check.FirstFault(), "") << check.Faults() << " frames differed. " << monkey.Trail();
    }
}

/// A page that claims to hide all beneath it must paint all of it: where it leaves a gap, the window shows its ink when
/// drawing whole and what was there before when drawing by changes. A page that paints all of it draws alike both ways.
TEST(DrawingByChanges, APageThatClaimsToCoverTheScreenAndLeavesAGapIsCaught) {
    for (const float painted : {0.5f, 1.0f}) {
        SCOPED_TRACE(testing::Message() << painted << " of the page painted");
        auto client = Enter();
        ui::Panel& page = client.Game().scene.Root().Add<ui::Panel>("holed").Opaque();
        page.Add<ui::Sprite>("paper", "skin/page").Size(ui::kScreen.width, ui::kScreen.height * painted);
        // Opaque and on whole pixels, so that drawing it twice over itself changes nothing.
        ui::Sprite& moving = page.Add<ui::Sprite>("moving", "skin/page").Size(40).PlaceAt({200, 700});
        const DrawingCheck check(client);
        for (int step = 1; step <= 5; ++step) {
            moving.SetOffset({0, step * 20.0f});
            client.Wait(0.05);
        }
        EXPECT_GT(check.Compared(), 5);
        EXPECT_EQ(check.Faults() > 0, painted < 1) << check.FirstFault();
    }
}

}  // namespace
}  // namespace kw::test
