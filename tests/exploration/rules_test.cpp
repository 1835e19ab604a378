/*
 * Checks the map's pure rules with plain values, without a client or server: log trimming, bag
 * order and headings.
 */
#include <gmock/gmock.h>

#include "core/records/map_daoju.h"
#include "maps/exploration/exploration_rules.h"

namespace kw::maps {
namespace {

// With seven lines held, the last line of a batch drops seven less the batch: 7 - 1 = 6, 7 - 3 =
// 4.
TEST(ExplorationRules, TrimsTheLogBeforeTheLastLineOfABatch) {
    // held, line, of, dropped
    for (const auto& [held, ind, max, dropped] :
         {std::array{6, 1, 1, 0}, {7, 1, 1, 6}, {8, 1, 1, 7}, {9, 1, 1, 7}, {7, 2, 3, 0}, {7, 3, 3, 4}, {7, 7, 7, 0}}) {
        EXPECT_EQ(LinesToDrop(held, ind, max), dropped) << held << " " << ind << "/" << max;
    }
}

TEST(ExplorationRules, SortsTreasureMapsToTheFront) {
    auto items = ReadRecords<core::MapDaoju>(
        "A_1_甲__0_0_0_1|late_1_藏宝图__2_1_1_1|B_1_乙__0_0_0_1|best_1_高级藏宝图__9_0_0_1|early_1_藏宝图__2_1_0_1",
        '|');
    DaojuSort(items);
    // early and late differ only in their third number, 0 before 1.
    EXPECT_THAT((std::array{items[0]->id, items[1]->id, items[2]->id}), testing::ElementsAre("best", "early", "late"));
}

TEST(ExplorationRules, APressOnAnAxisCountsAsLeftOrBelow) {
    EXPECT_EQ(HeadingOf({0, -9}).name, "left");
    EXPECT_EQ(HeadingOf({0, 9}).name, "down");
    EXPECT_EQ(HeadingOf({9, 0}).name, "right");
}

}  // namespace
}  // namespace kw::maps
