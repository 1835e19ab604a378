#pragma once

#include <array>

#include "maps/warchess/rules/zhanqi_army.h"

namespace kw::maps {

/// A fight that the server has worked out: "man,… (six)*frame=frame…*outcome*cover,cover".
struct FightReport {
    static constexpr int kMen = 2 * kMenInLine;

    struct Strength {
        int hpmaxnow = 0, hpnow = 0;
    };
    using Frame = std::array<Strength, kMen>;

    explicit FightReport(std::string_view info);

    // The sides are 0 and 1.
    bool IsDraw() const { return outcome == "2"; }
    bool Won(int side) const { return outcome == (side == 0 ? "1" : "0"); }
    /// The troops that the side had at the start and lacks in the last frame.
    int Losses(int side) const;

    /// The first side's line, then the second's.
    std::vector<ZhanqiMan> men;
    std::vector<Frame> frames;
    std::string outcome;
    /// What each side's terrain wards off, in percent.
    std::array<int, 2> cover = {};
};

}  // namespace kw::maps
