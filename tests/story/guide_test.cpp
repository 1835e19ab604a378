/*
 * Plays the beginner task screens through a simulated client: it taps controls by name, then
 * checks what is shown and which commands were sent. AtGuide and AfterJump bring the client to the
 * guide, the latter with one task whose link is under test. Sent hands over the commands recorded
 * so far and starts afresh, so the helpers call it to keep the commands of the way in out of later
 * checks. Where a test needs special data, it must be in the player or queued on the server before
 * the tap that uses it.
 */
#include <gmock/gmock.h>

#include "support/story_steps.h"

namespace kw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The guide is opened from the hub by its button, so the player passed in needs nothing more than
// the task data under test.
Client AtGuide(const Player& player = Player()) {
    auto client = Enter(player);
    client.Tap("zhanqiyxqc");
    client.Sent();
    return client;
}

// The chain holds a single task, so there is just one button to go to its place, and the link is
// the only thing that varies.
Client AfterJump(const std::string& link) {
    auto client =
        AtGuide(Player().Block("useryindaotaskchain", "初级.0.1.将印x1.1,名,述,1,宝石x1,0,1,0," + link + ",0&"));
    client.Tap("text:立即前往");
    return client;
}

TEST(GuideTasks, ClaimsATaskAndAChainBonus) {
    auto client = AtGuide();
    EXPECT_EQ(client.Text("shengyuday"), "12天");
    EXPECT_EQ(client.Text("descname"), "厉兵秣马(2/3)");
    EXPECT_THAT(client.Texts("chainname"), ElementsAre("初级", "中级", "高级", "进阶"));

    client.Tap("text:中级");
    client.Tap("GetBonus");
    EXPECT_TRUE(client.Shows("获得宝石x100"));
    // Only the first task's button has changed. The progress of 1/2 shows that claiming one task
    // does not claim the chain.
    EXPECT_THAT(client.Texts("btnlabel"), ElementsAre("已领取", "立即前往"));
    EXPECT_EQ(client.Text("jindunum"), "1/2");

    client.Tap("text:高级");
    EXPECT_EQ(client.Text("jindunum"), "1/1");
    client.Tap("chainbonusbtn");
    EXPECT_EQ(client.Text("chainbonusbtn"), "已领取");
    // The exact list also proves that switching between chains sends nothing.
    EXPECT_THAT(client.Sent(), ElementsAre("getyindaotaskbonus,中级", "getyindaochainbonus,高级"));
}

TEST(GuideTasks, KeepsALockedChallengeShut) {
    auto client = AtGuide();
    EXPECT_TRUE(client.IsShown("tiaozhantanhao"));
    client.Tap("OnClickTiaozhan");
    client.Tap("text:主角");
    EXPECT_TRUE(client.Shows("未解锁"));
    // All five task rows are still there, so the refused tap has not switched the page.
    EXPECT_EQ(client.Count("YindaoTaskPref"), 5);
}

TEST(GuideTasks, SurvivesAnIndexOutsideItsChain) {
    // The chain says it stands at 7 but has one task. The same link opens another screen in the
    // test below; here the tap must do no harm and leave the hub in view.
    auto client = AtGuide(Player().Block("useryindaotaskchain", "初级.7.1.将印.1,名,述,1,宝石,0,1,0,主线,0&"));
    client.Tap("text:立即前往");
    EXPECT_TRUE(client.IsShown("hub"));
}

TEST(GuideTasks, JumpsToWhereTheTaskIsDone) {
    // Some links carry an argument after an underscore. With the id of 赵云 the link opens that
    // general's page, while 99999 falls back to the grid of generals. 采集 has no screen of its own
    // and just returns to the hub.
    for (const auto& [link, screen] : {std::pair{"武将", "mywujiangs"},
                                       {"主线", "zhanqizhuxianInter"},
                                       {"英雄传_1-2", "zhanqiyxzzhangdesc"},
                                       {"探索", "zhuxianMain"},
                                       {"神兽", "juexing"},
                                       {"上古女娲", "jianghun"},
                                       {"盘古攻略", "shanggugonglueInter"},
                                       {"驻地", "gongdazhudi"},
                                       {"荣誉商店", "shop"},
                                       {"练兵枪", "juexing"},
                                       {"神兽之力_${general:赵云.wujiangid}", "juexing"},
                                       {"神兽之力_99999", "mywujiangsGrid"},
                                       {"普通卡池", "zhaomumain"},
                                       {"天赋树", "tianfutreeinter"},
                                       {"采集", "hub"}}) {
        auto client = AfterJump(link);
        // The guide has to close itself, or it would cover the screen the player was sent to.
        EXPECT_FALSE(client.IsShown("yindaotaskInter")) << link;
        EXPECT_TRUE(client.IsShown(screen)) << link;
    }
}

TEST(GuideTasks, AnnouncesFinishedTasksOneAtATime) {
    auto client = Enter();
    EXPECT_TRUE(client.IsShown("yindaotasktanhao"));
    // Once answers a single getmoney, so the two finished tasks arrive together and have to be
    // queued by the client.
    client.Server().Once("getmoney", sandbox::Reply().Block("useryindaotaskchain", kTwoFinishedTasks));
    client.Send("getmoney");
    client.Wait(1.2);
    client.Tap("overtaskShow");
    client.Wait(5);
    EXPECT_EQ(client.Text("overtaskname"), "初出茅庐");
    EXPECT_EQ(client.Text("overtasknum"), "2");

    client.Tap("overtaskShow");
    // Still hidden after 0.9 seconds and shown by 1.1, which fixes the pause between two
    // announcements at about one second.
    client.Wait(0.9);
    EXPECT_FALSE(client.IsShown("overtaskShow"));
    client.Wait(0.2);
    EXPECT_EQ(client.Text("overtaskdaoju"), "金币");
}

TEST(HeroTreasure, IsBoughtThenClaimedByTier) {
    auto client = AtGuide();
    // The advanced chain's bonus is claimed first, because the third tier checked below belongs to
    // that chain.
    client.Tap("text:高级");
    client.Tap("chainbonusbtn");
    client.Tap("OpenYingxiongBaozang");
    // Nothing can be claimed before the purchase, so neither the badge nor the tier's button may
    // show yet.
    EXPECT_FALSE(client.IsShown("yxbztanhao"));
    EXPECT_FALSE(client.IsShown("yingxiongbaozanglingqu3"));
    client.Tap("openyxbzbtn");
    client.Tap("CloseBigTip");
    // Buying makes the tier that was already earned claimable at once, without opening the screen
    // again.
    EXPECT_TRUE(client.IsShown("yxbztanhao"));

    client.Tap("yingxiongbaozanglingqu3");
    EXPECT_THAT(client.Sent(), Contains("getyxbz,gaoji"));
    EXPECT_FALSE(client.IsShown("yingxiongbaozanglingqu3"));
    // That was the last thing to claim, so the badge goes together with the button.
    EXPECT_FALSE(client.IsShown("yxbztanhao"));
}

TEST(HeroDeparture, OpensItsTiersByLevelAndClaimsWhatIsFinished) {
    auto client = Enter(Player().Level(15));
    client.Tap("yingxiongqichengbtn");
    EXPECT_THAT(client.Texts("taskJindu"), ElementsAre("已领取", "领取", "4/6", "7/10"));
    // Row 0 is already claimed and row 2 stands at 4/6, so of the three taps only row 1 may send a
    // claim.
    for (const char* row : {"OnClickGet#0", "OnClickGet#1", "OnClickGet#2"}) client.Tap(row);
    EXPECT_THAT(client.Sent(), ElementsAre("openyingxiongqicheng,", "achieveget,10011"));
    EXPECT_EQ(client.Text("taskJindu#1"), "已领取");

    client.Tap("YingxiongBtn#1");
    // At level 15 the second tier opens and the third is refused. The heading checked below must
    // still be that of level 15, so the refusal has not changed the page.
    client.Tap("YingxiongBtn#2");
    EXPECT_TRUE(client.Shows("达到20级解锁"));
    EXPECT_EQ(client.Text("bzlv"), "lv.15挑战完成进度");
    EXPECT_EQ(client.Text("chengzhangbaozang"), "宝石x150");

    client.Tap("openyingxiongbaozang");
    client.Tap("BuyYingxiongbaozang");
    client.Tap("yingxiongqichengbtn");
    // Once bought, the treasure is not offered again when the screen is reopened.
    EXPECT_FALSE(client.IsShown("openyingxiongbaozang"));
}

}  // namespace
}  // namespace kw::test
