/*
 * Plays the war between alliances: entering the map, attacking and manning strongholds, setting
 * the garrison, reading reports, and picking a chest from the spoils. Most tests start on the
 * war's map and open one page from it. While the map is shown a poll renews it, and an open
 * stronghold has to follow without losing the row chosen in it. Targets with a number count from
 * 0, while the ids sent to the server are their own.
 */
#include "alliance_client.h"

namespace kw::test {
namespace {

TEST(AllianceWar, OnlyTheLeaderMayStartIt) {
    // The empty war block means that none is running, and the office 成员 takes away the right to
    // start one.
    const Player member = Player().Block("alliance_war", "").Block("alliance_self", "60,${name},成员,,,,,${id}");
    auto client = InAlliance({"LianmengZhan"}, member);
    EXPECT_TRUE(client.IsShown("lmzkaizhanqian"));
    EXPECT_FALSE(client.IsShown("kaizhanbtn"));

    // The first field is the time left, here 0.
    client.Server().Once("enterLMZ", Reply().Pstr("0=5=1=2=结束=敌"));
    client.Tap("CheckEnterFirst");
    client.Tap("EneterLmz");
    EXPECT_THAT(client.Sent(), ElementsAre("checklmzfirst,", "enterLMZ,"));
    EXPECT_TRUE(client.IsShown("lmzkaizhanqian")) << "a war with no time left has no map";
}

// The reply holds one stronghold, so the map shrinks to one. Times are seconds: 3725 = 3600 + 2 x
// 60 + 5 shows as 1:2:5, and the stronghold's 125 as 2:5. The second defender is now standing,
// which brings the attack button to the row chosen before the poll.
TEST(AllianceWar, ThePollKeepsTheOpenStrongholdAndItsChoiceCurrent) {
    auto client = InAlliance({"LianmengZhan", "LianmengZhanJudianPref#0", "LianmengzhanJudianInfochoosePref#1"});
    EXPECT_FALSE(client.IsShown("jingongbtn"));
    client.Server().Once(
        "updatelmz",
        Reply().Pstr("3725=9=1=2=鏖战=敌=1X0X0X大本营X0X125X1.甲.成员.张三..dead.&2.乙 丙.盟主.李四..normal.王五"));
    client.Wait(5.2);
    EXPECT_EQ(client.Text("lmzsytime"), "1:2:5");
    EXPECT_THAT(client.Texts("sytime"), ElementsAre("2:5"));
    EXPECT_EQ(client.Count("LianmengZhanJudianPref"), 1);
    EXPECT_EQ(client.Text("zhengzaigongdainfo"), "王五正在攻打");
    client.Tap("jingongbtn");
    EXPECT_THAT(client.Sent(), ElementsAre("updatelmz,", "getlmzwjs,"));
    EXPECT_EQ(LineUpFor(client), "lianmengzhangongda/1,1");
    EXPECT_FALSE(client.Game().state.lmzwjs.empty());
}

TEST(AllianceWar, RefusesToAttackABrokenOrAnEmptyPlace) {
    auto client = InAlliance({"LianmengZhan", "LianmengZhanJudianPref#5"});
    for (const auto& [row, tip] : {std::pair{"#1", "已击破"}, {"#2", "此处无人驻守"}}) {
        client.Tap(std::string("LianmengzhanJudianInfochoosePref") + row);
        client.Tap("jingongbtn");
        EXPECT_TRUE(client.Shows(tip));
    }
    // Both refusals are decided in the client, so the server is not asked.
    EXPECT_THAT(client.Sent(), IsEmpty());
}

// The first stronghold lies outside the ten minutes and the fifth within them. A place offers the
// move up or the move down according to who stands there, and neither button remains after the
// move.
TEST(AllianceWar, DeploysOnlyWithinTheWindow) {
    auto client = InAlliance({"LianmengZhan", "LianmengZhanJudianPref#0"});
    client.Tap("bufangbtn");
    EXPECT_TRUE(client.Shows("只有在攻下据点10分钟内可以布防"));
    for (const char* target :
         {"CloseJudianInfo", "LianmengZhanJudianPref#4", "bufangbtn", "LianmengzhanBufangpref#2"}) {
        client.Tap(target);
    }
    EXPECT_FALSE(client.IsShown("bfdownbtn"));
    client.Tap("bfupbtn");
    EXPECT_EQ(client.Count("bfupbtn") + client.Count("bfdownbtn"), 0);
    client.Tap("LianmengzhanBufangpref#0");
    client.Tap("bfdownbtn");
    EXPECT_THAT(client.Sent(), ElementsAre("openbufang,5", "bufangtojudian,5,3", "bufangjudianbackdabenying,5,2"));
    EXPECT_EQ(client.Text("pname"), "卧龙岗主");
}

TEST(AllianceWar, AGeneralStandsInOnePlaceOfTheGarrison) {
    // The second line-up has too few places.
    auto client = InAlliance({"LianmengZhan", "OnClickLianmengZhanShoubeiShezhi"},
                             Player().Block("alliance_war_garrison", "4=2=5|6"));
    // The first line-up is full, so the tap places nobody and 张飞 stays in the list to choose from.
    client.Tap("text:张飞");
    EXPECT_THAT(client.Texts("wujiangname"), testing::Contains("张飞")) << "the first line-up is full";
    EXPECT_THAT(client.Texts("wujiangname"), testing::Not(testing::Contains("赵云")));
    client.Tap("OnClickWj1");
    // Tapping the second line-up's empty third place turns the choosing to that line-up. 赵云, id 4,
    // then lands in its first free place, the second.
    client.Tap("OnClickWj3#1");
    client.Tap("text:赵云");
    client.Tap("LianmengZhanShoubeiSure");
    // The second line-up was given as 6 alone and is sent with all three places. The freed first
    // place of the other stays empty.
    EXPECT_THAT(client.Sent(), ElementsAre("lmzshoubeishezhi,=2=5|6=4="));
    EXPECT_TRUE(client.IsShown("lmzkaizhaning"));
}

TEST(AllianceWar, FiltersSharesAndReplaysReports) {
    auto client = InAlliance({"LianmengZhan", "OnClickZhanbao"});
    client.Tap("OnClickJingongZhanbao");
    EXPECT_THAT(client.Texts("vd1"), ElementsAre("胜", "胜", "败"));
    client.Tap("OnClickDefZhanbao");
    EXPECT_THAT(client.Texts("vd2"), ElementsAre("败", "胜"));
    client.Tap("Fenxiang");
    // Counts within the filtered list, so this is the second defence report and not the second of
    // all.
    client.Tap("Huifang#1");
    EXPECT_THAT(client.Sent(), ElementsAre("lmzfenxiang,7104", "getlmzzhanbaoxiangxi,7102"));
    EXPECT_TRUE(client.IsShown("zhandou"));
}

TEST(AllianceWar, RanksItsMembers) {
    auto client = InAlliance({"LianmengZhan", "GetLmzMengyouInfo"});
    EXPECT_THAT(client.Texts("gx"), ElementsAre("贡献x2240", "贡献x1860", "贡献x1320", "贡献x540"));
    EXPECT_THAT(client.Texts("rank"), ElementsAre("1", "2", "3", "4"));
}

TEST(AllianceTreasure, BrowsesTheBatchesAndPicksOneChest) {
    auto client = InAlliance({"LianmengZhan", "OnClickLmzzhanlipin"});
    // Taps a target and expects a tip. The taps made through it before the sent commands are read
    // must all be settled without the server.
    const auto says = [&](const char* target, const char* tip) {
        client.Tap(target);
        EXPECT_TRUE(client.Shows(tip)) << tip;
    };
    says("NextlmzBaoxiang", "已经是最近的宝藏了");
    // The batch before the newest was already picked from; one step further back is the oldest.
    says("LastlmzBaoxiang", "不可选");
    says("LastlmzBaoxiang", "已经是最早的宝藏了");
    says("BaguaBaoxiangPref#3", "没有选取的资格");
    says("BaguaBaoxiangPref#0", "王魄");
    EXPECT_THAT(client.Sent(), IsEmpty());

    client.Tap("CloselmzBaoxianginfo");
    client.Tap("NextlmzBaoxiang");
    says("BaguaBaoxiangPref#2", "将魄");
    EXPECT_THAT(client.Sent(), ElementsAre("openlmzbaoxiang,12,2"));
    // One chest is all a batch grants, so after the pick its state changes to not selectable.
    EXPECT_EQ(client.Text("lmzchoosestatus"), "不可选");
}

}  // namespace
}  // namespace kw::test
