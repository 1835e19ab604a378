/*
 * Builds exploration maps from text and checks the grid, the events of a turn and the link between
 * two maps. MapText puts nodes into a fixed frame, MapInfo parses it, and a test then moves the
 * turn on through Rest or RoundCheck and looks at the nodes and units that changed.
 */
#include "core/records/map_info.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kw::core {
namespace {

using testing::ElementsAre;

const std::string kUnit = "1+1+500+normal+刘备+1+9+3+200+200+150+21+0+150+0+0++0+7+剑+蜀++|||||";
const std::string kVillage = "村庄#村庄#0#0##1##5#1###7_前_后_" + kUnit;
const std::string kCity = "曹操#城池#1#0#远方#true##9#9####8__";

std::string MapText(std::string_view nodes, std::string_view rowsAndColumns = "1_2", std::string_view cell = "0_0") {
    return fmt::format("25_{}_2_30_胜_败_tansuo_10_20_9_0_开_终_{}_0={}=金,1-银,2-{}", rowsAndColumns, cell, kUnit,
                       nodes);
}

TEST(ExplorationMap, ReadsRowsBeforeColumns) {
    // The city comes first and an empty entry follows it, yet the nodes land by their own
    // coordinates: village at 0,0 and city at 1,0.
    const MapInfo map(MapText(kCity + "$$" + kVillage + "$"));
    EXPECT_THAT(map.items, ElementsAre("金,1", "银,2"));
    EXPECT_TRUE(map.GetCurrentNode()->istansuo);
    EXPECT_FALSE(map.GetCurrentRightNode()->istansuo);
    EXPECT_FALSE(map.GetCurrentLeftNode() || map.GetCurrentUpNode() || map.GetCurrentDownNode());
    EXPECT_EQ(map.GetFightEnmey()->GetName(), "刘备");
    EXPECT_EQ(map.GetChengchiPos(), (MapCell{1, 0}));
}

TEST(ExplorationMap, RejectsAGridThatItsNodesDoNotFill) {
    const std::string both = kVillage + "$" + kCity;
    // The product of -1 and -2 equals the two nodes given, so comparing the product with the node
    // count would not reject that grid; the square of 65536 no longer fits in 32 bits.
    for (const std::string& text :
         {MapText(kVillage + "$"), MapText(kVillage + "$" + kVillage), MapText(both, "2_1"), MapText(both, "-1_-2"),
          MapText(both, "65536_65536"), MapText(both, "1_2", "2_0"), std::string("25_1_2")}) {
        EXPECT_THROW(MapInfo{text}, MalformedText) << text;
    }
}

TEST(ExplorationMap, ARestRunsTheTurnEventsAndHeals) {
    MapInfo map(MapText(kVillage + "$" + kCity));
    std::vector<std::string> alarms;
    map.BeiMaifu();
    EXPECT_EQ(map.zhujues[0]->hpnow, 130);
    EXPECT_THAT(map.Rest([&](const std::string& line) { alarms.push_back(line); }),
                ElementsAre("刘备的全部士兵恢复了战斗力"));
    // Both counters drop by one: the village from 1 to 0 of 5, which makes it fall in the same
    // turn, and the city from 9 to 8 of 9.
    EXPECT_THAT(alarms, ElementsAre("强盗正在攻击村庄(0/5)", "村庄被攻破强盗消灭了全村", "曹操正在逃离华容道(8/9)"));
    EXPECT_EQ(map.zhujues[0]->hpnow, 190);
    EXPECT_EQ(map.round, 1);
    EXPECT_EQ(map.GetCurrentNode()->type, "废弃村庄");
    EXPECT_FALSE(map.IsFight());
}

TEST(ExplorationMap, AnOlderNodeKeepsItsExploredFlagAndSharesTheHosts) {
    const MapInfo older(MapText(kVillage + "$" + kCity));
    MapInfo map(MapText(kVillage + "$" + kCity));
    const auto village = older.NodeAt(0, 0), city = older.NodeAt(1, 0);
    city->istansuo = true;
    map.Updatenode(*village);
    map.Updatenode(*city);
    map.RemoveDijunById(8);
    map.RoundCheck(1, [](const std::string&) {});
    // Removing 8 on map also empties the list seen through older, because Updatenode leaves both
    // nodes with one shared enemy list.
    EXPECT_TRUE(city->istansuo && city->enemylist->empty());
    EXPECT_EQ(village->name, "村庄") << "the copied fields stay as they were copied";
    EXPECT_TRUE(village->enemylist->empty()) << "the village fell after the copy";
    EXPECT_TRUE(map.IsAllchengchiOver());
}

}  // namespace
}  // namespace kw::core
