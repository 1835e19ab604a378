#include <gtest/gtest.h>

#include "support/battles.h"
#include "support/drawing_check.h"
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

}  // namespace
}  // namespace kw::test
