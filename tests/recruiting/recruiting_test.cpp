/*
 * Drives the recruiting screens through a test client and compares the requests sent with what is
 * shown. Tests enter with a prepared player, tap by control name or visible text, and queue
 * one-off server answers before the tap that triggers them. The rules for wishes and card faces
 * are also called directly.
 */
#include <gmock/gmock.h>

#include "core/state/kw_manager.h"
#include "generals/recruiting/pool_rules.h"
#include "platform/device.h"
#include "support/client.h"

namespace kw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Client AtPools(const Player& player = Player()) {
    auto client = Enter(player);
    client.Tap("zhaomubtn");
    return client;
}

TEST(Recruiting, ATenDrawClosesOnlyOnceEveryCardIsUp) {
    // An empty card_pools block still leaves four pools to choose from.
    auto client = AtPools(Player().Block("card_pools", ""));
    EXPECT_EQ(client.Count("KachiPref"), 4);
    client.Tap("UseJiangyin10");
    EXPECT_THAT(client.Sent(), ElementsAre("usejiangyin10,normal"));
    // This tap comes right after the draw and leaves the ten cards on view; the one after the wait
    // closes the result.
    client.Tap("zhaomuInter");
    EXPECT_EQ(client.Count("ZhaomuPrefManager"), 10);
    client.Wait(1);
    EXPECT_TRUE(client.Shows("碎片x50"));
    client.Tap("zhaomuInter");
    EXPECT_EQ(client.Text("jiangyin"), "26");
    EXPECT_EQ(client.Text("baodi"), "47/90");
    EXPECT_TRUE(client.Game().state.IsHasThisWujiang("庞统"));
    EXPECT_EQ(client.Game().device.keys.GetInt("kwpingjia"), 1);
    client.Tap("Fanhui");
    EXPECT_TRUE(client.IsShown("zhaomubtn"));
}

TEST(Recruiting, OffersToBuyMissingSealsWhenTheGemsSuffice) {
    struct Case {
        int seals, gems;
        const char *button, *shown;
    };
    // A missing seal costs 88 gems: 3 of 10 seals leave 7 to buy, 7 x 88 = 616, and 615 falls
    // short. The offer alone sends nothing, so the request list stays empty.
    for (const auto& [seals, gems, button, shown] :
         {Case{3, 616, "UseJiangyin10", "使用616宝石"}, Case{3, 615, "UseJiangyin10", "将印和宝石不足"},
          Case{0, 88, "UseJiangyin", "使用88宝石"}, Case{0, 87, "UseJiangyin", "将印和宝石不足"}}) {
        auto client = AtPools(Player().Resource("jiangyin", seals).Resource("baoshi", gems));
        client.Tap(button);
        EXPECT_TRUE(client.ShowsPart(shown)) << shown;
        EXPECT_THAT(client.Sent(), IsEmpty());
    }
}

TEST(Recruiting, TheBuyPopUpClosesOnTheSealPageAndAfterARefusal) {
    auto client = AtPools(Player().Resource("jiangyin", 0));
    for (const char* tap : {"OpenMenu", "OnClickJiangyinFanhun", "UseJiangyin", "CloseBuyjiangyinInter"})
        client.Tap(tap);
    EXPECT_FALSE(client.IsShown("buyjiangyinInter"));
    // Queued before the purchase, so that the bought draw is refused. The pop-up must close all
    // the same, with the seal page still open.
    client.Server().Once("usejiangyin10", sandbox::Reply().Status(3));
    client.Tap("UseJiangyin10");
    client.Tap("Buyjiangyinzhaohuan");
    EXPECT_THAT(client.Sent(), ElementsAre("usejiangyin10,fanhun"));
    EXPECT_FALSE(client.IsShown("buyjiangyinInter"));
    EXPECT_TRUE(client.IsShown("jiangyinInter"));
}

TEST(Recruiting, DrawsGoToThePoolInView) {
    auto client = AtPools(Player().Resource("bingfu", 9));
    client.Tap("text:兵符招募");
    client.Tap("UseJiangyin10");
    // Nine tokens do not cover a tenfold draw, so it is turned down without a request, and the
    // list below starts with the single draw.
    EXPECT_TRUE(client.Shows("没有足够的兵符"));
    client.Server().Once("usebingfu", sandbox::Reply());
    for (const char* tap : {"UseJiangyin", "text:阵营招募", "OnClickWei", "UseZhenyingJiangyin"}) client.Tap(tap);
    // The request depends on the pool: usebingfu for one, a faction name on the draw for the
    // other. Opening the faction tab asks for 蜀 before 魏 is tapped.
    EXPECT_THAT(client.Sent(),
                ElementsAre("usebingfu,", "getzhenyingkachiinfo,蜀", "getzhenyingkachiinfo,魏", "usejiangyin,魏"));
    client.Wait(1);
    client.Tap("zhaomuInter");
    EXPECT_EQ(client.Text("jiangyinnum"), "3");
    EXPECT_EQ(client.Text("baodi"), "1/90");
    client.Tap("Fanhui");
    EXPECT_EQ(client.Text("kachiname"), "常山赵子龙");
}

TEST(Recruiting, AnUnconfirmedWishBlocksABoughtDraw) {
    auto client = AtPools(Player().Resource("jiangyin", 0));
    for (const char* tap : {"text:进阶许愿", "ChangexinrenXuyuan1", "UseJiangyin", "Buyjiangyinzhaohuan"})
        client.Tap(tap);
    // The changed wish is not confirmed yet, so the bought draw stops on the client and leaves no
    // request. The confirm button then sends both names together.
    EXPECT_TRUE(client.Shows("招募前先点击确认变更或则取消变更"));
    client.Tap("CloseBuyjiangyinInter");
    client.Tap("XinrenXuyuanQueren");
    EXPECT_THAT(client.Sent(), ElementsAre("getjinjiexuyuaninfo,", "changexinshouxuyuan,关羽,赵云,进阶许愿"));
    EXPECT_FALSE(client.IsShown("XinrenXuyuanQueren"));
}

TEST(Recruiting, WishesCyclePastEachOther) {
    EXPECT_EQ(generals::NextWish(generals::kWishCandidates, "童渊", "诸葛亮"), "徐庶");
    // 吕布 comes back unchanged, and an empty candidate list gives an empty name.
    EXPECT_EQ(generals::NextWish(generals::kWishCandidates, "吕布", "赵云"), "吕布");
    EXPECT_EQ(generals::NextWish("", "", ""), "");

    auto client = AtPools();
    for (const char* tap : {"OpenMenu", "OnClickXuyuanzhaomu", "ChangeXuyuan2"}) client.Tap(tap);
    EXPECT_THAT(client.Sent(), ElementsAre("getxuyuanzhaomu,", "changexuyuan,2,庞统"));
    EXPECT_FALSE(client.IsShown("ChangeXuyuan2"));
}

TEST(Recruiting, AWishChangeShowsOnlyWhatTheServerAnswers) {
    auto client = AtPools();
    for (const char* tap : {"OpenMenu", "OnClickXuyuanzhaomu"}) client.Tap(tap);
    // An empty answer leaves the old wish and its button, so the same request can go out again.
    // The next answer names 孙策 although 庞统 was asked for, and the screen follows the answer.
    client.Server().Once("changexuyuan", sandbox::Reply());
    client.Tap("ChangeXuyuan2");
    EXPECT_EQ(client.Text("xuyuan2"), "赵云");
    EXPECT_TRUE(client.IsShown("ChangeXuyuan2"));

    client.Server().Once("changexuyuan", sandbox::Reply().Pstr("诸葛亮_孙策"));
    client.Tap("ChangeXuyuan2");
    EXPECT_THAT(client.Sent(), ElementsAre("getxuyuanzhaomu,", "changexuyuan,2,庞统", "changexuyuan,2,庞统"));
    EXPECT_EQ(client.Text("xuyuan2"), "孙策");
}

TEST(Recruiting, CardsReadTheirFragmentsAndRewards) {
    core::EffectCatalogue effects;
    effects.UpdateJHTXInfo("1_会心_暴击");
    // With 剑 an SR card of four stars gives 40 fragments; with 技 an SR card gives a skill point
    // and an SSR card nothing.
    for (const auto& [rarity, stars, pro, text] : {std::tuple{"R", 3, "剑", "碎片x10"},
                                                   {"SR", 4, "剑", "碎片x40"},
                                                   {"SR", 2, "技", "技能点x1"},
                                                   {"SSR", 2, "技", ""}}) {
        core::Wujiang general;
        std::tie(general.ur, general.star, general.pro) = std::tuple(rarity, stars, pro);
        EXPECT_EQ(generals::FaceOf(general, effects).fragments, text);
    }
    EXPECT_EQ(generals::FaceOf(core::Wujiang::RewardCard("残魂x50"), effects).rarity, "SR");
    // The amount is cut from the name, which leaves 会心, an entry of the catalogue loaded above.
    EXPECT_EQ(generals::FaceOf(core::Wujiang::RewardCard("会心x1"), effects).name, "会心");
}

}  // namespace
}  // namespace kw::test
