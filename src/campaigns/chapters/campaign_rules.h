#pragma once

#include <string>
#include <string_view>

namespace kw::campaigns {

constexpr int kStagesPerChapter = 7;

// A chapter's progress counts its cleared stages through the three difficulties.

/// The difficulty at which a chapter opens.
std::string_view DifficultyReached(int progress);
/// The one that the difficulty button turns to.
std::string_view NextDifficulty(std::string_view difficulty);
int OpenStages(int progress, std::string_view difficulty);

/// How a chapter's reward for its first clear is shown.
struct FirstClear {
    /// From "于禁x武将" or "宝石x200".
    explicit FirstClear(std::string_view reward);

    std::string text;
    /// The picture of a general; empty for an item.
    std::string sprite;
};

}  // namespace kw::campaigns
