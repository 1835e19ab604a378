/*
 * Looks up the experience for a level in one of two fixed tables, where level 1 is element 0.
 */
#include "core/records/exp_table.h"

#include <array>
#include <cstdint>

#include "base/lookup.h"

namespace kw::core {
namespace {

constexpr std::array<int, 40> expinfo{180,   240,    420,    630,    1040,   1440,   2160,   2790,   3900,   4800,
                                      6380,  7580,   9720,   11280,  14040,  15990,  19460,  21840,  26100,  28950,
                                      34080, 37440,  43520,  47430,  54540,  59040,  67260,  72390,  81800,  87600,
                                      98280, 104790, 116820, 124080, 137540, 151920, 167250, 183560, 200880, 99999999};

// Equal to the classic table up to level 19, then lower: level 20 takes 13950 here and 28950
// there. The numbers do not rise steadily, so they cannot be searched as a sorted list.
constexpr std::array<int, 60> expinfon{
    180,   240,    420,    630,    1040,   1440,   2160,   2790,   3900,   4800,   6380,   7580,
    9720,  11280,  14040,  15990,  19460,  21840,  26100,  13950,  14080,  15440,  16220,  17030,
    18550, 19080,  20040,  21020,  22030,  24540,  29040,  32260,  34390,  36800,  39540,  42040,
    45260, 48390,  51800,  57600,  62280,  67790,  71820,  76080,  82600,  86280,  94790,  92820,
    94080, 100540, 103920, 108250, 113560, 119880, 123540, 127920, 131250, 136560, 140880, 99999999};

}  // namespace

int GetExpByLevel(int level, std::string_view name, ExpTable table) {
    // Widened before subtracting, so that even the lowest int cannot overflow; level 0 becomes -1,
    // which is outside the table.
    const std::int64_t index = std::int64_t{level} - 1;
    const int need = table == ExpTable::WarChess ? ElementOr(expinfon, index) : ElementOr(expinfo, index);
    // This general needs half: 315 at level 4, not 630.
    return name == "精英校尉" ? need / 2 : need;
}

}  // namespace kw::core
