#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "platform/random.h"

namespace kw::simulation {

/// Gives the draws of a script. The test fails on a draw too many, unless there is a `rest`, and on one left over.
struct ScriptedRandom final : platform::Random {
    ~ScriptedRandom() override { EXPECT_TRUE(draws.empty()) << draws.size() << " draws were not taken"; }

    int Range(int least, int limit) override {
        if (draws.empty()) {
            EXPECT_TRUE(rest) << "a draw beyond the script";
            return std::clamp(rest.value_or(limit), least, limit - 1);
        }
        const int draw = draws.front();
        draws.pop_front();
        EXPECT_LT(draw, limit);
        return std::min(draw, limit - 1);
    }

    std::deque<int> draws;
    std::optional<int> rest;
};

}  // namespace kw::simulation
