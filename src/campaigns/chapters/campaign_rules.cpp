/*
 * Turns a chapter's count of cleared stages into a difficulty and a number of open stages, and
 * splits a first-clear reward into text and picture.
 */
#include "campaigns/chapters/campaign_rules.h"

#include <algorithm>

#include "base/fields.h"

namespace kw::campaigns {

std::string_view DifficultyReached(int progress) {
    return progress <= kStagesPerChapter ? "简单" : progress <= 2 * kStagesPerChapter ? "精锐" : "英雄";
}

std::string_view NextDifficulty(std::string_view difficulty) {
    return difficulty == "简单" ? "精锐" : difficulty == "精锐" ? "英雄" : "简单";
}

// With progress 9, 精锐 starts at 7 and opens 9 - 7 + 1 = 3 stages; 简单 is capped at 7, and 英雄 is
// raised to 13 and gives 0.
int OpenStages(int progress, std::string_view difficulty) {
    const int first = kStagesPerChapter * (difficulty == "精锐" ? 1 : difficulty == "英雄" ? 2 : 0);
    return std::clamp(progress, first - 1, first + kStagesPerChapter - 1) - first + 1;
}

FirstClear::FirstClear(std::string_view reward) : text(reward) {
    const Fields parts(reward, 'x');
    // "宝石x200" stops here, keeping its whole text and an empty sprite.
    if (parts.Count() != 2 || parts.View(1) != "武将") return;
    text = parts.Text(0);
    sprite = (text == "李典" ? "枪" : text == "于禁" ? "剑" : text) + "_01";
}

}  // namespace kw::campaigns
