/*
 * Tests the garrison campaign: its reward and ranking rules directly, and its screens through a
 * client that enters from the main hub. The attack tests pick a garrison, choose the kind of
 * attack and a general, and confirm. They then check the commands sent, in order, and what the
 * reply leaves on the screen.
 */
#include <gmock/gmock.h>

#include "campaigns/garrison/garrison_rules.h"
#include "support/client.h"

namespace kw::test {
namespace {

using sandbox::Reply;
using testing::ElementsAre;
using testing::StartsWith;

Client AtGarrison(const Player& player = Player()) {
    auto client = Enter(player);
    client.Tap("GongdaZhudi");
    // Throws away the commands sent on the way in, so tests can compare the complete list of their
    // own.
    client.Sent();
    return client;
}

TEST(Garrison, RewardsFollowTierBreaksAndPoints) {
    for (const auto& [points, reward] : {std::pair{1450, "宝石x11 荣誉x50"},
                                         {1150, "宝石x5 荣誉x20"},
                                         {950, "宝石x0 荣誉x10"},
                                         {850, "宝石x0 荣誉x0"}}) {
        EXPECT_EQ(campaigns::PointsReward(points), reward);
    }
    auto client = AtGarrison(Player().Block("userzhudi", "7_1450_1+甲+0+9+0+黄金*3|2+乙+0+9+2+_英雄*2"));
    EXPECT_EQ(client.Text("jiponum"), "7/9");
    EXPECT_EQ(client.Text("jipojiangli"), "宝石x10 荣誉x6");
    EXPECT_EQ(client.Text("zhudigongdajifen3"), "积分+10");
    EXPECT_THAT(client.Texts("star"), ElementsAre("黄金Ⅲ", "青铜1"));
    // The second garrison has 2 in its fifth field where the first has 0, and it can no longer be
    // challenged.
    client.Tap("GongdazhudiPref#1");
    EXPECT_TRUE(client.Shows("无法再次挑战"));
}

TEST(Garrison, PutsThePlayerInHisPlaceOnTheBoard) {
    for (const auto& [points, rank, rows] : {std::tuple{400, 3, 4u}, {300, 3, 4u}, {250, 999, 3u}, {900, 1, 4u}}) {
        // The player's old row of 450 is taken out before he is placed by his current points. With
        // 250 he is below the other three, gets rank 999 and no row; otherwise he is put back and
        // there are four.
        const campaigns::GarrisonBoard board(
            fmt::format("9,我,0,{},1|1,甲,1,500,1|9,我,2,450,1|2,乙,3,400,1|3,丙,4,300,1", points));
        EXPECT_EQ(board.own.rank, rank) << points;
        EXPECT_EQ(board.rows.size(), rows) << points;
    }
    // With no other rows he is first. Rank 999 still earns a small reward, as checked below.
    EXPECT_EQ(campaigns::GarrisonBoard("9,我,0,5,1").own.rank, 1);
    EXPECT_EQ(campaigns::Getzhudipaimingbunos(10), "荣誉x100 宝石x20 金币x50000");
    EXPECT_EQ(campaigns::Getzhudipaimingbunos(999), "荣誉x20");
}

TEST(Garrison, AnAutomaticAttackShowsItsResultAndRenewsASpentList) {
    auto client = AtGarrison(Player().Block("userzhudi", "0_1000_1+甲+0+9+0+黄金*3|2+乙+0+9+2+_白银*2"));
    client.Tap("GongdazhudiPref");
    client.Tap("zhudizidongjingongbtn");
    client.Tap("MyWujiangPref#20");
    client.Tap("chuzhanbtn");
    // The tail of the attack command depends on the chosen generals, so only its start is
    // compared. The update comes last because this attack used up the one garrison that was still
    // open.
    EXPECT_THAT(client.Sent(), ElementsAre("getzhudiinfo,1", StartsWith("chuzheng,zdzd,1,"), "updategongdazhudi,"));
    EXPECT_EQ(client.Text("zhudixiangxivicordef"), "胜利");
    EXPECT_THAT(client.Texts("gongdal"), ElementsAre("攻打", "攻打"));
    client.Tap("HuifangZhudi");
    EXPECT_TRUE(client.IsShown("zhandou"));
}

TEST(Garrison, AnEmptyAutomaticResultReopensTheGate) {
    auto client = AtGarrison();
    client.Tap("GongdazhudiPref#3");
    client.Tap("zhudizidongjingongbtn");
    // Names a result but brings none. The selection must stay up, and the gate must open again or
    // no further command could be sent.
    client.Server().Once("chuzheng", Reply().Set("testpa", "zdzdjieguo"));
    client.Tap("MyWujiangPref#20");
    client.Tap("chuzhanbtn");
    EXPECT_TRUE(client.IsShown("chuzhan"));
    EXPECT_TRUE(client.Send("getzhudizhanbao"));
}

TEST(Garrison, BelowLevelSixtyOnlyTheNormalAttackIsAllowed) {
    auto client = AtGarrison(Player().Level(59));
    client.Tap("GongdazhudiPref#3");
    client.Tap("zhudizidongjingongbtn");
    EXPECT_TRUE(client.Shows("等级60级才可以自动进攻"));
    client.Tap("zhudiputongjingongbtn");
    client.Server().Once("chuzheng", Reply().Status(2));
    client.Tap("MyWujiangPref#20");
    client.Tap("chuzhanbtn");
    // The refused automatic attack leaves no command behind; the normal one is sent as `zd` where
    // the automatic one has `zdzd`.
    EXPECT_THAT(client.Sent(), ElementsAre("getzhudiinfo,20042", StartsWith("chuzheng,zd,20042,")));
}

TEST(Garrison, ShowsReportsAndRankingAndGoesBackToTheHubThatOpenedIt) {
    auto client = AtGarrison();
    client.Tap("OnClickZhudizhanbao");
    EXPECT_EQ(client.Count("ZhanbaoPref"), 3);
    client.Tap("OnClickZhudipaihang");
    EXPECT_EQ(client.Count("ZhudiPaihangPref"), 10);
    EXPECT_EQ(client.Text("zhudiphmyrankl"), "7");
    client.Tap("Fanhui");
    EXPECT_TRUE(client.IsShown("main"));
}

}  // namespace
}  // namespace kw::test
