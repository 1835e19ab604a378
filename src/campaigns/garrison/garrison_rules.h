#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/paihang.h"

namespace kw::campaigns {

/// What breaking a garrison earns in each of the three groups.
struct BreakRewards {
    std::array<int, 3> honour, points;
};
BreakRewards BreakRewardsOf(std::string_view tier);

/// The next count of broken garrisons that is rewarded: "4/6", and the reward.
struct Milestone {
    std::string progress, reward;
};
Milestone NextMilestone(std::string_view tier, int broken);

std::string PointsReward(int points);
std::string_view Getzhudipaimingbunos(int rank);

/// "黄金*2" as it is shown: "黄金Ⅱ".
std::string TierText(std::string_view tier);
/// The colour code of a tier on an opponent's card, and in a list, where some have none.
std::string_view CardGrade(std::string_view tier);
std::string_view ListGrade(std::string_view tier);

/// Another player's garrison: "id+name+…+level+state+tier".
struct Opponent {
    explicit Opponent(std::string_view record);

    std::string id, name, level;
    bool broken = false, failed = false;
    /// As it is shown: "黄金Ⅱ".
    std::string tier;
};

/// The garrison ranking, with the player put in his place.
struct GarrisonBoard {
    static constexpr int kUnranked = 999;

    /// From the player's own row and then the board's, joined by '|'.
    explicit GarrisonBoard(std::string_view text);

    core::Paihang own;
    std::vector<core::Paihang> rows;
};

}  // namespace kw::campaigns
