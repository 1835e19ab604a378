#pragma once

#include <string>
#include <string_view>

namespace kw::city {

constexpr int kStakeLevels = 5;

/// The stake, and the reward, of a level from 1 to 5; empty for any other.
std::string_view GetJingcaiDangwei(int dw);
std::string_view GetJingcaiJiangli(int dw);

/// Victory points over their next threshold ("7/8"), and the reward of that threshold.
std::string VictoryPointsText(int sd);
std::string_view GetShengdianjiangli(int sd);

/// A bet: "team,level", or nothing.
struct Bet {
    static constexpr int kNone = 0, kBlue = 1, kRed = 2;

    Bet() = default;
    explicit Bet(std::string_view text);

    std::string_view TeamText() const { return team == kNone ? "无" : team == kBlue ? "蓝" : "红"; }

    int team = kNone;
    int level = 1;
};

}  // namespace kw::city
