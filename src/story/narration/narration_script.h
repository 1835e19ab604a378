#pragma once

#include <string_view>
#include <vector>

namespace kw::story {

/// The values of the item "引导", with which the server counts a beginner's progress.
enum BeginnerStep {
    kArrival = 1,
    kFirstRecruit = 2,
    kFirstCampaign = 3,
    kFirstSouls = 4,
    kReady = 5,
    kMainLine = 6,
    kBeastShrine = 7,
    kAncientLand = 9,
    kTurbansDefeated = 11,
};

/// What is told at that step, with that count of "引导主线"; nothing for a step that has no story.
std::vector<std::string_view> NarrationLines(int step, int chapter);

}  // namespace kw::story
