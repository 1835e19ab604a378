/*
 * Exercises the shop from the list of goods to the purchase. Goods come from the shop_goods block;
 * the chosen tab decides which of them are listed and which currencies the purse shows. Taps on
 * goods open a window that sends the buy command, and its reply changes the player's state and
 * closes the window. Several tests depend on what earlier taps left behind, such as the tab shown
 * or the type of soul last chosen.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "core/state/kw_manager.h"
#include "platform/memory_device.h"
#include "support/client.h"
#include "ui/widgets/toggle.h"

namespace kw::test {
namespace {

using testing::ElementsAre;

Client AtShop(const Player& player = Player()) {
    auto client = Enter(player);
    client.Tap("shopbtn");
    return client;
}

// Joins name and amount of the numbered purse slots from 1 up and stops at the first hidden one,
// giving text such as 金碎片123.
std::string Purse(Client& client) {
    std::string text;
    for (int number = 1; client.IsShown(fmt::format("zyname{}", number)); ++number) {
        text += client.Text(fmt::format("zyname{}", number)) + client.Text(fmt::format("zynum{}", number));
    }
    return text;
}

TEST(Shop, PricesAndLimitsEachFormOfGoods) {
    auto client =
        AtShop(Player().Block("shop_goods",
                              "1001,粮草x120,,宝石.1.日,杂货,2,9,0|1002,补充驻地卷,,宝石.1.,杂货,5,9,0|"
                              "1003,粮仓扩建,,宝石.1.年,杂货,2,0,0|1004,限时,,宝石.7.2024.3.15.10.29,杂货,0,1,0|"
                              "1005,错期,,宝石.8.2024.13.1.0.1,杂货,0,1,0|1006,无价,,宝石,杂货,0,1,0|"
                              "1007,售罄,,宝石.1.日,杂货,1,1,0"));
    // The first three goods show 100, 200 and 450 although their records say 1, so their price is
    // not read from the record. 限时 and 错期 show the recorded 7 and 8, and 无价, which has no number,
    // stays blank. 售罄 is missing because its single purchase is used up.
    EXPECT_THAT(client.Texts("zynum"), ElementsAre("100", "200", "450", "7", "8", ""));
    // A limit of 0 gives no text. A price ending in date parts shows the time left, but month 13
    // is no valid date and leaves the text blank.
    EXPECT_THAT(client.Texts("tebiedesc"), ElementsAre("本日限购(2/9)", "限购(5/9)", "", "余1天3时0分", "", ""));
}

TEST(Shop, EveryTabListsItsGoodsUnderItsCurrencies) {
    struct Case {
        const char *tab, *goods, *purse;
    };
    // The events block feeds the purse of OnClickHuodong. 丙 is left out because its event is of
    // another kind, and 己 because 甲, 乙, 丁 and 戊 already fill the four slots. The goods 怪, with the
    // unknown period 旬, turns up under none of the tabs.
    auto client =
        AtShop(Player()
                   .Item("原魄", 0)
                   .Item("王魂", 4)
                   .Item("甲", 1)
                   .Item("丁", 2)
                   .Item("金记忆", 0)
                   .Item("记忆", 0)
                   .Block("events",
                          "一_说明_1_2_甲x乙_deschuodong|二_说明_1_2_丙_kachi|三_说明_1_2_丁_deschuodong|四_说明_1_2_"
                          "戊x己_deschuodong")
                   .Block("shop_goods",
                          "1001,日,,魂石.1.日,礼包,0,1,0|1002,周,,魂石.1.周,礼包,0,1,0|1003,月,,魂石.1.月,礼包,0,1,0|"
                          "1004,年,,魂石.1.年,礼包,0,1,0|1005,常,,魂石.1,礼包,0,0,0|1006,怪,,魂石.1.旬,礼包,0,1,0|"
                          "1007,符,,虎符.1,杂货,0,0,0|1008,关羽,,金碎片.1,金碎,0,0,0|1009,张飞,,金碎片.1,金碎,0,0,0|"
                          "1010,张飞,,银碎片.1,银碎,0,0,0|1011,无名,,银碎片.1,银碎,0,0,0"));
    // One client runs through the cases in order. A case with two buttons enters a group first,
    // and the cases after it rely on that group still being open.
    for (const Case& test : {Case{"OnClickZahuo", "", "宝石3260金币1284500荣誉2150勋章1840"},
                             {"OnClickShenmi", "", "宝石3260金币1284500魂石680"},
                             {"OnClickPutong", "常", "宝石3260金币1284500魂石680"},
                             {"OnClickHuodong", "", "甲1乙0丁2戊0"},
                             {"ShopClickLB OnClickMeiri", "日", "魂石680宝石3260"},
                             {"OnClickMeiZhou", "周", "魂石680宝石3260"},
                             {"OnClickMeiYue", "月", "魂石680宝石3260"},
                             {"OnClickXiangou", "年", "魂石680宝石3260"},
                             {"ShopClickSp OnClickSuipian", "关羽", "金碎片123"},
                             {"OnClickYinSuipian", "张飞", "银碎片24"},
                             {"ShopClickJh OnClickJianghun", "", "金魂215残魂460原魂36王魂4"},
                             {"ShopClickZH OnClickrongyu", "", "宝石3260金币1284500荣誉2150勋章1840"},
                             {"OnClickHufu", "符", "虎符64"}}) {
        for (const std::string& button : Split(test.tab, ' ')) client.Tap(button);
        EXPECT_EQ(Join(client.Texts("itemname"), " "), test.goods) << test.tab;
        EXPECT_EQ(Purse(client), test.purse) << test.tab;
    }
}

TEST(Shop, KeepsTheGoodsOfTheTabShownWhileAnotherGroupIsLookedAt) {
    auto client = AtShop(Player().Block("shop_goods", "1001,糖,,宝石.1,杂货,0,0,0|1002,日,,魂石.1.日,礼包,0,1,0"));
    const auto chosen = [&](const char* tab) { return static_cast<ui::Toggle&>(client.Find(tab)).Checked(); };
    // Entering a group swaps the tabs but not the goods: 糖 stays listed and no tab of the new
    // group is marked until one is tapped.
    client.Tap("ShopClickLB");
    EXPECT_EQ(client.Text("shopname"), "杂货");
    EXPECT_EQ(Join(client.Texts("itemname"), " "), "糖");
    EXPECT_FALSE(chosen("OnClickMeiri"));

    client.Tap("OnClickMeiri");
    client.Tap("ShopZhBackMain");
    EXPECT_EQ(Join(client.Texts("itemname"), " "), "日");
    EXPECT_FALSE(chosen("OnClickZahuo"));
    client.Tap("ShopClickLB");
    EXPECT_TRUE(chosen("OnClickMeiri"));

    // Closing the shop forgets the tab, so it opens on 杂货 again.
    client.Tap("ShopBack");
    client.Tap("shopbtn");
    EXPECT_EQ(client.Text("shopname"), "杂货");
    EXPECT_TRUE(chosen("OnClickZahuo"));
}

TEST(Shop, KeepsTheMedalTabFromLowLevels) {
    for (const int level : {29, 30}) {
        auto client = AtShop(Player().Level(level));
        client.Tap("ShopClickZH");
        // The medal button appears from level 30 on; 29 is the last level without it.
        EXPECT_EQ(client.IsShown("xunzhangbtn"), level == 30);
    }
}

TEST(Shop, BuysAPackWhoseBadgeGoesOnceItIsSeen) {
    auto client = AtShop();
    client.Tap("ShopClickLB");
    client.Tap("OnClickXiangou");
    EXPECT_TRUE(client.IsShown("tanhao") && client.IsShown("shopxiangouintertanhao"));
    client.Tap("KWShopItem");
    EXPECT_FALSE(client.IsShown("tanhao") || client.IsShown("shopxiangouintertanhao"));
    // The seen pack is remembered in the device's keys, with a comma before its id.
    EXPECT_EQ(client.Device().keys.GetString("libaotanhao"), ",1304");

    client.Tap("Buy");
    EXPECT_THAT(client.Sent(), ElementsAre("buy,1304"));
    EXPECT_TRUE(client.Shows("购买成功，获得桃园礼包"));
    EXPECT_FALSE(client.IsShown("shopWindow"));
    EXPECT_EQ(client.Count("KWShopItem"), 0);
    // This tab's first currency is 魂石, of which the player starts with 680, so 482 left means the
    // pack cost 198.
    EXPECT_EQ(client.Text("zynum1"), "482");
}

TEST(Shop, BuysASoulOfTheChosenTypeAndSlot) {
    auto client = AtShop();
    const auto souls = client.Game().state.jianghuns.size();
    client.Tap("ShopClickJh");
    client.Tap("OnClickJianghun");
    client.Tap("text:神火类将魂");
    EXPECT_EQ(client.Text("window2Zhonglei"), "祝融");
    EXPECT_FALSE(client.IsShown("jianghunposinter") || client.IsShown("jianghuntaozhuanginternvwa"));
    // The choice outlives the cancelled window: the next soul window opens with 雏凤 already set.
    client.Tap("text:雏凤");
    client.Tap("Cancel");

    client.Tap("text:六星指定位置");
    EXPECT_EQ(client.Text("window2Zhonglei"), "雏凤");
    client.Tap("text:四");
    EXPECT_EQ(client.Text("window2Weizhi"), "四");
    // One step turns 雏凤 into 白虎 and one step turns 四 into 六; the command then carries the id, the
    // type and the slot in that order.
    client.Tap("ZlAd");
    client.Tap("WzDe");
    client.Tap("Buy");
    EXPECT_THAT(client.Sent(), ElementsAre("buy,1503,白虎,六"));
    EXPECT_EQ(client.Game().state.jianghuns.size(), souls + 1);
}

TEST(Shop, ABrokenReplyStillClosesTheWindow) {
    auto client = AtShop();
    client.ExpectErrors();
    // The buy reply carries a fifth text that cannot be read, so handling it fails after the
    // purchase was sent. The window must close all the same, and a further command must still be
    // accepted.
    client.Server().Once("buy", sandbox::Reply().Pstr(5, "残缺"));
    client.Tap("KWShopItem");
    client.Tap("Buy");
    EXPECT_FALSE(client.IsShown("shopWindow"));
    EXPECT_TRUE(client.Send("getmoney"));
}

}  // namespace
}  // namespace kw::test
