/*
 * Turns bet levels, victory points and the "team,level" text into what the betting page shows,
 * using two fixed tables.
 */
#include "city/betting/stakes.h"

#include <fmt/format.h>

#include "base/fields.h"
#include "base/lookup.h"

namespace kw::city {
namespace {

struct Stake {
    std::string_view stake, reward;
};

constexpr Stake kStakes[kStakeLevels] = {{"金币x20000", "金币x32000"},
                                         {"金币x50000", "金币x80000 胜点x1"},
                                         {"金币x100000", "金币x160000 胜点x2"},
                                         {"金币x200000", "将印x2 宝石x66 胜点x2"},
                                         {"金币x300000", "金魂x25 宝石x120 胜点x2"}};

struct Threshold {
    int points;
    std::string_view reward;
};

// Must stay in ascending order of points, because NextThreshold searches it by bisection.
constexpr Threshold kThresholds[] = {
    {4, "金魂x25"}, {8, "金魂x50"}, {10, "百炼校尉碎片x5"}, {12, "原魂x10"}, {14, "原魂x25"}};

// Finds the first threshold strictly above sd: 7 gives 8, but 8 gives 10. From 14 on there is
// none, and the result has zero points and an empty reward.
Threshold NextThreshold(int sd) {
    const auto* next = std::ranges::upper_bound(kThresholds, sd, {}, &Threshold::points);
    return next == std::end(kThresholds) ? Threshold{} : *next;
}

}  // namespace

// Levels count from 1 and the table from 0, so level 1 reads entry 0.
std::string_view GetJingcaiDangwei(int dw) { return ElementOr(kStakes, dw - 1).stake; }
std::string_view GetJingcaiJiangli(int dw) { return ElementOr(kStakes, dw - 1).reward; }

std::string VictoryPointsText(int sd) { return fmt::format("{}/{}", sd, NextThreshold(sd).points); }
std::string_view GetShengdianjiangli(int sd) { return NextThreshold(sd).reward; }

Bet::Bet(std::string_view text) {
    // Empty text keeps the defaults, no team and level 1.
    if (!text.empty()) Fields(text, ',').ReadFrom(0, team, level);
}

}  // namespace kw::city
