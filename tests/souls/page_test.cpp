/*
 * Walks a general's soul and equipment pages as a player would, and compares the texts shown and
 * the exact commands sent. Most tests begin with AtSouls on a player whose souls are given by
 * WithSouls, then change the state by taps or by a prepared server reply. Since Sent empties its
 * record, a list checked at the end of a test covers all taps since the last read, including those
 * that must send nothing.
 */
#include "base/lookup.h"
#include "core/records/equip.h"
#include "core/shell/navigator.h"
#include "sample_souls.h"

namespace kw::test {
namespace {

using sandbox::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(SoulPage, WearsAndRemovesSoulsUnderTheChosenFilter) {
    auto client = AtSouls(WithSouls({{"a", "白虎", 2, 6, 3}, {"b", "应龙", 2}, {"c", "盘古", 1}}));
    client.Tap("AllXiezaijianghun");
    EXPECT_TRUE(client.Shows("并没有装备将魂"));
    EXPECT_EQ(client.Text("jhcrt"), "0%");

    client.Tap("JianghunWeizhi");
    client.Tap("JianghunzhengliClick#1");
    // Souls a and b belong in slot 2 and pass the filter. Soul c belongs in slot 1 and stays
    // hidden, even after a is put on.
    EXPECT_EQ(client.Count("JianghunEquipPref"), 2);
    client.Tap("JianghunEquipPref");
    EXPECT_EQ(client.Text("jhtypeandlevel"), "白虎+3");
    EXPECT_THAT(client.Texts("prons"), ElementsAre("+20", "+10", "+5", "", ""));
    EXPECT_FALSE(client.IsShown("qizhi") || client.IsShown("chongzhubtn"));
    client.Tap("b2");
    EXPECT_FALSE(client.IsShown("jianghuninfodesc"));
    EXPECT_EQ(client.Text("jhspd"), "+5");
    EXPECT_FALSE(client.Shows("盘古"));

    client.Tap("JianghunEquipPref");
    EXPECT_EQ(client.Text("btn2t"), "卸下");
    // What b2 does depends on whether the soul is worn: it put a on before and now takes it off,
    // which brings jhspd back to 0.
    client.Tap("b2");
    EXPECT_EQ(client.Text("jhspd"), "0");
    EXPECT_THAT(client.Sent(), ElementsAre("equipjianghun,a,zy", "xiexiajianghun,a,zy"));
}

TEST(SoulPage, EquipsAndStrengthensWithOneClickEach) {
    // Here small and big compete for slot 2, so only one of them can be in the command, which
    // names first for slot 1 and then big.
    auto client = AtSouls(WithSouls({{"small", "白虎", 2, 2}, {"big", "青龙", 2}, {"first", "盘古", 1}}));
    EXPECT_TRUE(client.IsShown("yijianequipjianghuntanhao"));
    client.Tap("YijianEquipJianghunStart");
    EXPECT_FALSE(client.IsShown("yijianequipjianghuntanhao"));
    EXPECT_TRUE(client.IsShown("yijianqianghuatanhao"));
    client.Tap("YijianQianghua");
    EXPECT_FALSE(client.IsShown("yijianqianghuatanhao"));
    client.Tap("AllXiezaijianghun");
    EXPECT_THAT(client.Sent(), ElementsAre("yijianequipjianghunstart,", "yijianequipjianghun,zy,first,big",
                                           "yijianqianghua,zy", "xiexiaalljianghun,zy"));
}

TEST(SoulPage, SendsNoChoiceMadeFromUnreadableWeights) {
    auto client = AtSouls(WithSouls({}));
    client.ExpectErrors();
    // One-click wearing first asks for the weights. When they cannot be read, an error report goes
    // out instead of a choice. The second tap gets the usual reply and sends a choice, which is
    // empty because there are no souls.
    client.Server().Once("yijianequipjianghunstart", Reply().Pstr("4_5=5"));
    client.Tap("YijianEquipJianghunStart");
    client.Tap("YijianEquipJianghunStart");
    EXPECT_THAT(client.Sent(), ElementsAre("yijianequipjianghunstart,", testing::StartsWith("errorinfo"),
                                           "yijianequipjianghunstart,", "yijianequipjianghun,zy,"));
}

TEST(SoulPage, MarksASoulForDiscardingAndKeepsItsDetailsOpen) {
    auto client = AtSouls(WithSouls({{"a", "白虎"}}));
    client.Tap("JianghunEquipPref");
    client.Tap("qizhi");
    EXPECT_TRUE(client.IsShown("noqizhi") && client.Shows("弃"));
    client.Tap("qizhi#1");
    EXPECT_TRUE(client.IsShown("jianghuninfodesc"));
    EXPECT_FALSE(client.IsShown("noqizhi") || client.Shows("弃"));
    EXPECT_THAT(client.Sent(), ElementsAre("jianghunqizhi,a", "jianghunjiechuqizhi,a"));
}

TEST(SoulDetails, OfARewardAreReadOnlyAndCloseAtTheNextTouch) {
    auto client = Enter(WithSouls({{"a", "白虎"}}));
    client.Game().navigator.OpenJianghunInfo(client.Game().state.jianghuns.front());
    // Joining both labels shows that the four-piece effect is the only text in them.
    EXPECT_EQ(client.Text("erjiantao") + client.Text("sijiantao"), "4件套效果：速度+25%");
    EXPECT_FALSE(client.IsShown("b1") || client.IsShown("qizhi"));
    client.TapAt({200, 830});
    EXPECT_FALSE(client.IsShown("jianghuninfodesc"));
    EXPECT_THAT(client.Sent(), IsEmpty());
}

TEST(SoulPage, SendsNothingForASoulThatIsGone) {
    auto client = AtSouls(WithSouls({{"a", "白虎"}}));
    client.Tap("JianghunEquipPref");
    // The souls go while the details are open, so b2 is tapped for one that the state no longer
    // has.
    LoseAllSouls(client);
    client.Tap("b2");
    EXPECT_THAT(client.Sent(), IsEmpty());
}

TEST(SoulPage, ClosesWithItsPopupsWhenItsGeneralIsGone) {
    for (const auto& [button, popup] :
         {std::pair{"GetJianghunCelue", "jianghuncelueInter"}, {"JianghunEquipPref", "jianghuninfodesc"}}) {
        auto client = AtSouls(Player());
        client.Tap(button);
        // Without this check the last one would also pass if the popup had never opened.
        ASSERT_TRUE(client.IsShown(popup));
        // The answer lists only 关羽, so the general whose page is open drops out of the state.
        client.Server().Once("getwujiang", Reply().Block("userwujiang", sandbox::MakeGeneral("关羽").Text()));
        client.Send("getwujiang");
        client.Wait(0.1);
        EXPECT_FALSE(client.IsShown("xiangxi") || client.IsShown(popup));
    }
}

TEST(SoulPresets, AreSavedRenamedBoundAndWorn) {
    auto client = AtSouls(WithSouls({{"a", "白虎"}}));
    client.Tap("UserJianghunye");
    EXPECT_TRUE(client.Shows("当前无方案，请先保存一个方案"));
    client.Tap("YijianEquipJianghunStart");
    client.Tap("SaveJianghunye");
    // Taking the souls off after saving shows that a preset keeps its own list: 白虎 still stands in
    // its first slot.
    client.Tap("AllXiezaijianghun");
    client.Tap("UserJianghunye");
    EXPECT_THAT(client.Texts("jhtyps"), ElementsAre("白虎", "无", "无", "无", "无", "无"));
    EXPECT_EQ(client.Text("jhyname"), "无");

    // The last field decides the list: 乙, where it is blank, is in the one shown first, and 甲,
    // where it is 4, is behind OnClickZhuanyongfangan. The third record has seven fields where the
    // others have nine, and appears in neither.
    client.Server().Always("getjianghunfangan", Reply().Pstr("9,a,,,,,,甲,4|8,,,,,,,乙,|7,a,,,,,"));
    client.Tap("Back");
    client.Tap("UserJianghunye");
    EXPECT_THAT(client.Texts("jhyname"), ElementsAre("乙"));
    EXPECT_EQ(client.Text("fanganleibie"), "专用方案");
    client.Tap("OnClickZhuanyongfangan");
    EXPECT_THAT(client.Texts("jhyname"), ElementsAre("甲"));

    client.Sent();
    // Commas separate the fields of a command, so "a,b" is refused before sending and only the
    // second name goes out.
    for (const char* name : {"a,b", "速攻"}) {
        client.Type("jianghunyeinput", name);
        client.Tap("UpdateJianghunyename");
    }
    EXPECT_THAT(client.Sent(), ElementsAre("updatejianghunyename,9,速攻"));
    // Each button closes the panel, and opening it again asks for the list anew. The server keeps
    // giving the same one, so preset 9 is there for the next button.
    for (const auto& [button, command] : {std::pair{"Equipjianghunye", "equipjianghunye,9,zy"},
                                          {"OnClickSheweitongyong", "changefangantotongyong,zy,9"},
                                          {"OnClickSheweizhuanyong", "changefangantozhuanshu,zy,9"},
                                          {"Deletejianghunye", "deletejianghunye,9"}}) {
        client.Tap(button);
        EXPECT_FALSE(client.IsShown("jianghunyeinter"));
        client.Tap("UserJianghunye");
        EXPECT_THAT(client.Sent(), ElementsAre(command, "getjianghunfangan,"));
    }
}

TEST(SoulPresets, StayBlankWhenTheStoreLosesThemAll) {
    auto client = AtSouls(Player());
    client.Tap("UserJianghunye");
    client.Sent();
    // The presets vanish under the open panel, so its buttons have nothing left to act on.
    client.Game().state.jianghunyes.clear();
    client.Tap("OnCliciTongyongfangan");
    client.Tap("Equipjianghunye");
    client.Tap("Deletejianghunye");
    EXPECT_EQ(client.Text("fanganleibie"), "");
    EXPECT_THAT(client.Sent(), IsEmpty());
}

TEST(SoulStrategies, AreRenamedUsedAndDeletedToTheLast) {
    auto client = AtSouls(Player().Block("souls_strategies", "1,速攻|2,"));
    client.Tap("GetJianghunCelue");
    client.Tap("Jianghunceluepref#1");
    EXPECT_EQ(client.Text("jianghunceluename"), "未命名");
    // The sign | separates strategies in the stored text, so the first name is refused and only 坚守
    // is sent.
    for (const char* name : {"a|b", "坚守"}) {
        client.Type("jianghuncelueInput", name);
        client.Tap("ChangeJianghuncelueName");
    }
    // Number 2 was just renamed, yet the command names 1: after a rename the first strategy is the
    // chosen one.
    client.Tap("UseJianghunCelue");
    client.Tap("GetJianghunCelue");
    client.Tap("DeleteJianghuncelue");
    EXPECT_THAT(client.Texts("jhclname"), ElementsAre("坚守"));
    client.Tap("DeleteJianghuncelue");
    client.Tap("BuildJianghuncelue");
    EXPECT_THAT(client.Sent(), ElementsAre("getjianghuncelue,", "changejianghunceluename,2,坚守", "usejianghuncelue,1",
                                           "getjianghuncelue,", "deletejianghuncelue,1", "deletejianghuncelue,2",
                                           "buildjianghuncelue,"));
}

TEST(Equipment, IsWornEnhancedRemovedAndSold) {
    auto client = AtSouls(Player());
    client.Tap("equipbtn");
    const auto id = [&](const char* name) {
        return FindRecord(client.Game().state.equips, &core::Equip::name, name)->id;
    };
    // Copied up front, as the expected commands below still need the halberd's id after it is
    // sold.
    const std::string halberd = id("方天画戟"), general = client.Game().state.GetWujiangByName("赵云")->id;
    client.Tap("OnClickEquipType");
    client.Tap("EquipzhengliPref");
    EXPECT_THAT(client.Texts("equipname"), ElementsAre("方天画戟"));
    client.Tap("EquipPref");
    client.Tap("zhuangbeibtn");
    client.Tap("EquipingEquip");
    EXPECT_EQ(client.Text("ename"), "方天画戟");

    client.Tap("wuqi");
    client.Tap("qianghuabtn");
    EXPECT_EQ(client.Text("qianghual"), "强化需要消耗金币x200000,确定要强化吗");
    client.Tap("QianghuaEquip");
    EXPECT_EQ(client.Text("nameandlv"), "方天画戟lv.2");
    // The same two taps that put the halberd on now take it off, since it is worn.
    client.Tap("zhuangbeibtn");
    client.Tap("EquipingEquip");
    EXPECT_FALSE(client.IsShown("wuqi"));

    client.Tap("EquipPref#1");
    client.TapAt({200, 20});
    EXPECT_FALSE(client.IsShown("equipinfodesc"));
    client.Tap("EquipPref#1");
    client.Tap("fenjiebtn");
    EXPECT_EQ(client.Text("fenjiel"), "出售会获得金币x240000,确定要出售吗");
    client.Tap("FenjieEquip");
    EXPECT_FALSE(client.Shows("方天画戟"));
    EXPECT_THAT(client.Sent(),
                ElementsAre("openequip,", fmt::format("equipingequip,{},{}", halberd, general),
                            "qianghuaequip," + halberd, "xiexiaequip," + halberd, "fenjieequip," + halberd));
}

}  // namespace
}  // namespace kw::test
