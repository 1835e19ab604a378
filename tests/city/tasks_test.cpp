/*
 * Checks the lists of tasks, achievements and dispatches: which records are shown, in what order,
 * and how a claim or a dispatch changes them. Records come from player blocks, a tap sends the
 * command, and the list is read again after the reply.
 */
#include <gmock/gmock.h>

#include "support/client.h"

namespace kw::test {
namespace {

using testing::ElementsAre;

TEST(Tasks, ListsWhatCanBeClaimedFirstAndClaimsIt) {
    auto client = Enter(Player()
                            .Block("usertask",
                                   "1,已领,,3,宝石x1,1,1,0|199,进行,,1,宝石x1,1,3,0|85,可领,,2,宝石x20,1,1,0|"
                                   "86,秘密,,1,宝石x1,0,1,0|200,界外,,1,宝石x1,0,1,0|4,隐藏,,0,宝石x1,0,1,0")
                            .Block("userachieve", "1,成就,,1,宝石x1,0,1"));
    EXPECT_TRUE(client.IsShown("tasknewTip"));
    client.Tap("Task");
    // Claimable rows come first, then those under way, then claimed ones. 秘密, 界外 and 隐藏 are not
    // listed.
    EXPECT_THAT(client.Texts("taskJindu"), ElementsAre("领取", "1/3", "已领取"));
    EXPECT_TRUE(client.IsShown("taskinternewtip"));
    EXPECT_FALSE(client.IsShown("achiveinternewtip"));

    // Rows count from 0, so this taps the unfinished task, which sends nothing; the next tap
    // claims the first row.
    client.Tap("OnClickGet#1");
    client.Tap("OnClickGet");
    EXPECT_THAT(client.Sent(), ElementsAre("taskget,85"));
    EXPECT_TRUE(client.Shows("获得宝石x20"));
    EXPECT_THAT(client.Texts("taskJindu"), ElementsAre("1/3", "已领取", "已领取"));
    EXPECT_FALSE(client.IsShown("taskinternewtip"));
}

TEST(Tasks, ListsBegunAchievementsBeforeTheOthers) {
    auto client = Enter(Player().Block("userachieve",
                                       "1,未动,,1,宝石x1,0,5|10000,已动,,1,宝石x1,2,5|10001,充值,,1,宝石x1,0,1|"
                                       "3,可领,,2,宝石x1,1,1"));
    client.Tap("Task");
    client.Tap("UpdateShowAchieve");
    // 已动 has 2 of 5 done and so precedes 未动 despite its higher id, while 充值 is not shown.
    EXPECT_THAT(client.Texts("taskName"), ElementsAre("可领", "已动", "未动"));
    client.Tap("OnClickGet");
    EXPECT_THAT(client.Sent(), ElementsAre("achieveget,3"));
    EXPECT_EQ(client.Text("taskType"), "成就");
    // The claimed achievement has moved from the first row to the last, index 2.
    EXPECT_EQ(client.Text("taskJindu#2"), "已领取");
}

TEST(Dispatch, LeavesThePlacesOfMissingGeneralsBlankAndDropsADoneDispatch) {
    auto client =
        Enter(Player().Generals(2).Block("dispatches", "301,枪职委派,,1,委派,0,1,0|302,骑职委派,,1,委派,1,1,0"));
    client.Tap("Weipai");
    EXPECT_EQ(client.Text("needlc"), "100");
    EXPECT_EQ(client.Text("bonus"), "粮草x150");
    const auto places = client.Texts("wjs");
    ASSERT_THAT(places, ElementsAre(testing::EndsWith("%"), testing::EndsWith("%"), "", ""));
    // Reads the number after the first space; stoi stops at the percent sign.
    const auto score = [](const std::string& place) { return std::stoi(place.substr(place.find(' '))); };
    EXPECT_EQ(client.Text("wcd"), std::to_string(score(places[0]) + score(places[1])) + "%");

    client.Tap("WeiPai");
    EXPECT_THAT(client.Sent(), ElementsAre("weipai,枪职委派"));
    EXPECT_TRUE(client.Shows("委派成功"));
    // Nothing is left to list: 301 has just been sent, and 302 was marked done from the start.
    EXPECT_EQ(client.Count("WeipaiPref"), 0);
}

}  // namespace
}  // namespace kw::test
