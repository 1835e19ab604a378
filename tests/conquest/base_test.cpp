/*
 * Tests the player's base on the conquest map, with its tabs for exploring, recruiting, training
 * and technology, and the forge, which opens both inside the base and on its own. The screen tests
 * tap a button, let the sandbox server answer and compare labels and sent commands. The rule for
 * affordable levels is tested without a client, on hand-written records.
 */
#include <gmock/gmock.h>

#include "support/conquest.h"

namespace kw::test {
namespace {

using sandbox::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

// Enters the base on the given tab. The commands sent on the way are read and thrown away at the
// end, so a test sees only those it causes itself.
Client InBase(std::string_view tab = "OnClickNeizheng", const Player& player = Player()) {
    auto client = Enter(player);
    EnterConquest(client);
    client.Tap("EnterDabenying");
    client.Tap(tab);
    client.Sent();
    return client;
}

TEST(ConquestBase, ExploresTaxesAndBuys) {
    auto client = InBase();
    client.Tap("gaojiTansuo");
    EXPECT_EQ(client.Text("gettiplabel"), "玄铁");
    client.TapAt({200, 700});
    EXPECT_EQ(client.Text("gaojitansuonum"), "2/5");
    client.Tap("Zhengshui");
    EXPECT_TRUE(client.Shows("征税获得银x5000"));
    client.Tap("Buy");
    EXPECT_EQ(client.Text("neizhengjin"), "1140");
    EXPECT_THAT(client.Sent(), ElementsAre("shangluotansuo,高级探索", "shangluozhengshui,", "shangluobuy,玄铁"));

    // The reply's text holds the status before the bar and the goods after it; this one leaves the
    // shop with nothing to list.
    client.Server().Once("shangluorefresh", Reply().Pstr("侯_1_2_3_4_5_0_0_0_0_0_0_10_7|金,,1,z,0|"));
    client.Tap("RefreshShangluotansuo");
    EXPECT_EQ(client.Count("ShangluoTansuoShopPref"), 0);
}

TEST(ConquestBase, StartsAndCancelsRecruiting) {
    auto client = InBase("OnClickZhengbing");
    client.Server().Once("shangluozhengbing", Reply().Pstr("侯_1_2_3_4_5_0_0_1_0_125_60_10_7||"));
    client.Tap("ZhengbingOrCancel");
    // The times come from 125 and 60 seconds in the status and are written without padding: 125 is
    // 2:5 and 60 is 1:0.
    for (const char* text : {"取消", "2:5", "1:0", "10%", "2%"}) EXPECT_TRUE(client.Shows(text)) << text;
    // Each button both starts and cancels. Recruiting is already running here, so the first tap
    // cancels it, and the two taps on RestOrCancel start a rest and end it.
    for (const char* button : {"ZhengbingOrCancel", "RestOrCancel", "RestOrCancel"}) client.Tap(button);
    EXPECT_THAT(client.Sent(),
                ElementsAre("shangluozhengbing,", "shangluozhengbingcancel,", "shangluorest,", "shangluorestcancel,"));
}

TEST(ConquestBase, TrainsToTheTopLevel) {
    auto client = InBase("OnClickXunlian");
    client.Tap("text:屯垦");
    EXPECT_EQ(client.Text("xunliandangqianxiaoguo"), "无");
    // The cost stands before the slash and the stock after it. 屯垦 has a single cost, so its second
    // label stays blank.
    EXPECT_EQ(client.Text("xunliantongxiaohao"), "20000/243800");
    EXPECT_EQ(client.Text("xunlianxiaohao2"), "");

    client.Tap("text:突袭");
    EXPECT_EQ(client.Text("xunlianxiaohao1"), "20/36");
    client.Tap("XunlianLvup");
    EXPECT_THAT(client.Sent(), ElementsAre("shangluoxunlianlvup,突袭"));
    EXPECT_TRUE(client.Shows("突袭 lv.2"));
    EXPECT_EQ(client.Text("xunlianxiaoguo"), "无");
    // 突袭 has reached its top level: no next effect and no cost, but the stock is still shown.
    EXPECT_EQ(client.Text("xunlianxiaohao1"), "-/36");
}

TEST(ConquestLevels, NeedEveryCostAndALevelBeyondTheTableIsBlank) {
    // Pretends that the player holds 5 of whatever is asked for, so a need of 5 passes and one of
    // 6 fails.
    const campaigns::Holdings five = [](std::string_view) { return 5; };
    // Every need must be met: the condition, the first cost and, where present, the second. An
    // empty second cost is ignored. The last record has the same costs as an affordable one but
    // stands at level 7, for which its text has no step.
    for (const auto& [record, affordable] : {std::pair{"甲,效x点x5x书x5,0,bingfa,1", true},
                                             {"甲,效x点x5x书x6,0,bingfa,1", false},
                                             {"甲,效x条件x5x符x5xx,0,keji,1", true},
                                             {"甲,效x条件x6x符x5xx,0,keji,1", false},
                                             {"甲,效x条件x5x符x5x印x6,0,keji,1", false},
                                             {"甲,效x条件x5x符x5xx,7,keji,9", false}}) {
        EXPECT_EQ(campaigns::LevelStep::OfTraining(campaigns::ShangluoItem(record)).IsAffordable(five), affordable)
            << record;
    }
    EXPECT_EQ(campaigns::CurrentEffect(campaigns::ShangluoItem("甲,效,7,keji,9")), "");
}

TEST(ConquestBase, PaysTechnologyFromTheBagAndDonatesOnlyDigits) {
    auto client = InBase("OnClickKeji", Player().Item("将魄", 7));
    client.Tap("text:仓廪");
    EXPECT_EQ(client.Text("kejitongxiaohao"), "5/7");
    client.Tap("KejiLvup");
    EXPECT_EQ(client.Text("kejixiaoguo"), "军粮上限提升40");
    client.Type("juanxiantong", "3,8-00");
    client.Tap("Juanzengtong");
    // Separators are dropped from the typed amount, so 3,8-00 is sent as 3800. From a stock of
    // 243800 that leaves the 240000 shown below.
    EXPECT_THAT(client.Sent(), ElementsAre("shangluokejilvup,仓廪", "juanxiantong,3800"));
    EXPECT_TRUE(client.Shows("240000"));
}

TEST(Forge, OpensAtLevel60AndShowsWhatItMadeReadOnly) {
    auto young = Enter(Player().Level(59));
    young.Tap("OpenDuanzao");
    EXPECT_TRUE(young.Shows("锻造功能60级开启"));
    EXPECT_FALSE(young.IsShown("duanzao"));

    auto client = Enter(Player().Item("青龙偃月刀图纸", 0).Item("青缸剑图纸", 1).Item("精铁", 3).Item("橡木", 0));
    client.Tap("OpenDuanzao");
    // Four projects are offered without blueprints. A held blueprint adds its own, here 青缸剑, while
    // a count of 0 adds nothing.
    EXPECT_THAT(client.Texts("name"), ElementsAre("普通武器", "普通防具", "高级武器", "高级防具", "青缸剑"));
    client.Tap("Duanzao");
    EXPECT_TRUE(client.Shows("选择需要锻造的项目"));
    // Without a chosen project the button only shows a tip.
    EXPECT_THAT(client.Sent(), IsEmpty());
    client.Tap("ShangluoduanzaoPref");
    EXPECT_EQ(client.Text("duanzaoneedcailiao"), "精铁x2/3 橡木x2/0");
    client.Tap("Duanzao");
    EXPECT_THAT(client.Sent(), ElementsAre("shangluoduanzao,普通武器"));
    EXPECT_TRUE(client.IsShown("equipinfodesc"));
    // The made piece opens in the equipment window without the button to dismantle it.
    EXPECT_FALSE(client.Shows("分解"));
}

TEST(Forge, TheBaseKeepsItsOwnChoiceAndShowsThePrice) {
    auto client = InBase();
    client.Tap("text:高级防具");
    EXPECT_EQ(client.Text("duanzaoneedyinandtong"), "银x150000 铜x150000");
    // Opening the tab again must not clear the project chosen in the base.
    client.Tap("OnClickNeizheng");
    client.Tap("Duanzao");
    EXPECT_THAT(client.Sent(), ElementsAre("shangluoduanzao,高级防具"));
}

}  // namespace
}  // namespace kw::test
