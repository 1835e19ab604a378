/*
 * Writes boards and armies as delimited text, so that a test can state a whole board in a few
 * values.
 */
#pragma once

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

#include "base/text.h"

namespace kw::maps {

/// An army of one full team.
struct TestArmy {
    int id, x, y, side;
    std::string pro = "枪";
    int move = 3, range = 1;
    std::string stance = "坚守", effect = "";

    // Joins the fields with "|" and "_", and three identical men with ",". {1, 0, 0, 1, "枪", 6}
    // gives "1|0|0|1|1|剑|坚守|0|1_6_1_100_300_", then the men and a closing "_" with an empty
    // effect.
    std::string Text() const {
        const std::string man = fmt::format("将{}=={}=7=100=200=200=200", id, pro);
        return fmt::format("{}|{}|{}|{}|1|剑|{}|0|1_{}_{}_100_300_{},{},{}_{}", id, x, y, side, stance, move, range,
                           man, man, man, effect);
    }
};

inline std::string ArmiesText(const std::vector<TestArmy>& armies) {
    std::vector<std::string> texts;
    for (const TestArmy& army : armies) texts.push_back(army.Text());
    return Join(texts, "#");
}

using TestTerrain = std::map<std::pair<int, int>, std::string>;

/// The text of a plain, but for the cells named.
inline std::string MapText(int width, int height, const std::vector<TestArmy>& armies,
                           const TestTerrain& terrain = {}) {
    // y runs fastest, and cells without an entry become "平原". A 2 × 1 plain without armies gives
    // "9;2;1;2;2;0,0,平原=1,0,平原;".
    std::vector<std::string> cells;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            cells.push_back(fmt::format("{},{},{}", x, y, terrain.contains({x, y}) ? terrain.at({x, y}) : "平原"));
        }
    }
    return fmt::format("9;{};{};2;2;{};{}", width, height, Join(cells, "="), ArmiesText(armies));
}

}  // namespace kw::maps
