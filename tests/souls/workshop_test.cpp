/*
 * Drives the soul screens through a sandboxed client and checks two things side by side: the texts
 * and marks a player sees, and the commands that leave for the server. A test builds its player
 * with WithSouls or WithJades, and WorkingOn then leads to one panel of the first soul listed.
 * Sent() hands over the commands gathered since it was last called, so a second check in the same
 * test sees just the later ones. A "#1" after a control's name picks its second copy, and a bare
 * name the first.
 */
#include "base/text.h"
#include "sample_souls.h"

namespace kw::test {
namespace {

using sandbox::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

/// Opens the best soul's details and taps one of their buttons.
Client WorkingOn(const Player& player, std::string_view button) {
    // The first tap opens the details of the soul at the head of the list, and only there can the
    // button be found, so a test with several souls must make the one it works on the best.
    auto client = AtSouls(player);
    client.Tap("JianghunEquipPref");
    client.Tap(button);
    return client;
}

/// A level-15 soul in that slot, and no refining items but these.
Player WithJades(int slot, const std::vector<std::string>& jades) {
    // Level 15 is what refining asks for; a soul at 14 is turned away. Names with "*" are removed
    // first so that the jades listed on the panel come from the test's own list.
    Player player = WithSouls({{"a", "白虎", slot, 6, 15}}).Edit([](sandbox::Account& account) {
        std::erase_if(account.items, [](const auto& item) { return Contains(item.Get("name"), "*"); });
    });
    for (const std::string& jade : jades) player.Item(jade, 2);
    return player;
}

// The material counts in the preview on the client, yet the command names just the strengthened
// soul.
TEST(Strengthening, PreviewsTheMaterialButSendsOnlyTheSoul) {
    auto client = WorkingOn(WithSouls({{"a", "白虎", 2, 1, 2}, {"fed", "蚩尤", 1, 1, 2}}), "b1");
    EXPECT_FALSE(client.IsShown("fuyubtn") || client.IsShown("fengyinbtn"));
    // Two souls are held but one is listed, because the soul being strengthened is not offered as
    // its own material. The bare taps below rely on this to hit "fed".
    ASSERT_EQ(client.Count("JianghunEquipPref"), 1);
    const auto preview = [&] {
        return std::vector{client.Text("jhqhlv1"), client.Text("jhqhlv2"), client.Text("jhqhexpn"),
                           client.Text("jhqhnm"), client.Text("tianjiafushuxing")};
    };
    // Marking "fed" shows level 2 going to 3, with 2500 experience gained. The same call is made
    // again after strengthening, when level 3 is the current one and the gain is back at 0.
    client.Tap("JianghunEquipPref");
    EXPECT_THAT(preview(), ElementsAre("2", "3", "2500", "1324", "强化副属性"));
    client.Tap("QianghuaJianghun");
    EXPECT_THAT(client.Sent(), ElementsAre("qianghuajianghun,a"));
    EXPECT_THAT(preview(), ElementsAre("3", "", "0", "756", ""));

    // The mark outlasted the preview that counted it, so taking it off takes nothing off.
    EXPECT_TRUE(client.IsShown("selecticon"));
    client.Tap("JianghunEquipPref");
    // Subtracting the 2500 again would take the gain below zero; it stays at 0, and the second
    // level now reads 3, the soul's present level.
    EXPECT_THAT(preview(), ElementsAre("3", "3", "0", "756", ""));
}

TEST(Strengthening, RefusesAFullSoulAndAnEmptyPurse) {
    // Both rows hold 719 gold. At level 0 that is too little; at level 15 the full level is what
    // the tip reports. Each refusal happens before a command is sent.
    for (const auto& [level, tip] : {std::pair{15, "将魂已满级"}, {0, "金币不足"}}) {
        auto client = WorkingOn(WithSouls({{"a", "白虎", 2, 6, level}}).Resource("gold", 719), "b1");
        client.Tap("QianghuaJianghun");
        EXPECT_TRUE(client.Shows(tip));
        EXPECT_THAT(client.Sent(), IsEmpty());
    }
}

// One of the two materials is enough to take the preview from 14 to 15, the last level, so the tap
// on the other adds no second mark.
TEST(Strengthening, TakesNoMoreMaterialAtTheLastLevel) {
    auto client = WorkingOn(WithSouls({{"a", "白虎", 2, 1, 14}, {"b", "应龙", 1, 6, 9}, {"c", "应龙"}}), "b1");
    client.Tap("JianghunEquipPref");
    client.Tap("JianghunEquipPref#1");
    EXPECT_EQ(client.Text("jhqhlv2"), "15");
    EXPECT_EQ(client.Count("selecticon"), 1);
}

TEST(SoulEffects, AreGrantedAndSealed) {
    auto client = WorkingOn(WithSouls({{"a", "白虎", 1}}), "b1");
    client.Tap("fuyubtn");
    EXPECT_THAT(client.Texts("daojuname"), ElementsAre("会心", "斩将"));
    client.Tap("Jianghuntexiaofuyupref#1");
    // Two filled stars out of three stand for level 2, which goes into the command as "斩将Lv2".
    EXPECT_EQ(client.Text("jhtexiaoname") + client.Text("texiaostars"), "斩将★★☆");
    client.Tap("fengyinbtn");
    // Sealing takes the effect off again, which is why the button for granting one returns.
    EXPECT_TRUE(client.Shows("封印成功") && client.IsShown("fuyubtn"));
    EXPECT_THAT(client.Sent(), ElementsAre("getjhtxinfo,", "jianghunfuyutexiao,a,斩将Lv2", "jianghunfengyintexiao,a"));
}

TEST(SoulEffects, ItemsAreUpgradedToTheirLastLevelAndRecycled) {
    auto client = Enter();
    for (const char* target : {"daojubtn", "text:特效", "text:会心", "daojuduanhunbtn"}) client.Tap(target);
    EXPECT_EQ(client.Text("desc2"), "暴击时伤害额外提升10%");
    EXPECT_EQ(client.Text("needgold"), "1284500/100000");
    EXPECT_EQ(client.Text("stars1") + client.Text("stars2"), "☆★");
    // A single upgrade brings 会心 to its last level: the button gives way to the maximum mark. The
    // upgrade command names the bare effect, while the recycling command adds the level, "会心Lv1".
    client.Tap("duanhunbtn");
    EXPECT_TRUE(client.IsShown("xiaoguomax") && !client.IsShown("duanhunbtn"));
    EXPECT_EQ(client.Text("stars1"), "☆");
    EXPECT_EQ(client.Text("huishoudesc"), "回收可获得200魂点");
    client.Tap("OpenHSSure");
    client.Tap("Huishou");
    EXPECT_FALSE(client.IsShown("yuanpeiduanhunInter"));
    EXPECT_THAT(client.Sent(), ElementsAre("getjhtxinfo2,", "duanhun,会心", "huishouyuanpei,会心Lv1"));

    // Here 斩将 is recycled straight from its own details, without passing through the upgrade
    // panel, and must then vanish from the bag.
    for (const char* target : {"CloseBigTip", "text:斩将", "HuishouYuanpei"}) client.Tap(target);
    EXPECT_THAT(client.Sent(), ElementsAre("huishouyuanpei,斩将Lv2"));
    EXPECT_FALSE(client.Shows("斩将"));
}

TEST(Recycling, SendsExactlyTheSoulsThatItCounts) {
    auto client = AtSouls(WithSouls({{"six", "白虎", 2}, {"five", "应龙", 1, 5}, {"three", "盘古", 1, 3}}));
    client.Tap("Huishou");
    client.Tap("JianghunEquipPref");
    EXPECT_EQ(client.Text("jinhunnum"), "2");
    // These two taps drop the mark set above, so the count returns to 0, and they leave "five" and
    // "three" as the first two records.
    client.Tap("JianghunWeizhi2");
    client.Tap("JianghunzhengliClick");
    EXPECT_EQ(client.Text("hsnum"), "0");

    // The discard mark replaces the record, and its mark for recycling goes with it.
    client.Tap("JianghunEquipPref");
    client.Tap("JianghunEquipPref#1");
    // 2600 is the sum for both souls. Discarding "three" takes its 600 out and leaves 2000 for
    // "five", the one soul that the recycling command then names. Discarded souls go by a separate
    // command without ids, and "six" remains, hence "1/2000".
    EXPECT_EQ(client.Text("getmoney"), "2600");
    client.Tap("qizhi");
    EXPECT_EQ(client.Text("getmoney"), "2000");
    client.Tap("HuishouJianghun");
    EXPECT_EQ(client.Text("hsnum"), "0");
    client.Tap("HuishouqizhiJianghun");
    EXPECT_EQ(client.Text("jianghunnum"), "1/2000");
    EXPECT_THAT(client.Sent(), ElementsAre("jianghunqizhi,three", "huishoujianghun,five", "huishouqizhijianghun,"));
}

TEST(Recycling, ALongPressMarksTheFodderAtHand) {
    std::vector<SampleSoul> souls{{"raised", "白虎", 1, 1, 1}, {"six", "白虎"}};
    for (int i = 0; i < 40; ++i) souls.push_back({fmt::format("fodder{}", i), "应龙", 1, 2});
    auto client = AtSouls(WithSouls(souls));
    client.Tap("Huishou");
    // Held for 1.1 seconds, the press counts as long and marks 23 souls, fewer than the 40 that
    // would serve as fodder. Leaving the panel clears the marks.
    client.Hold("JianghunEquipPref#2", 1.1);
    EXPECT_EQ(client.Text("hsnum"), "23");
    client.Tap("QianghuaBack");
    EXPECT_FALSE(client.IsShown("selecticon"));
}

TEST(Refining, NeedsAFullSoulAndAJade) {
    EXPECT_TRUE(WorkingOn(WithSouls({{"a", "白虎", 1, 6, 14}}), "Jinglian").Shows("将魂等级15才可以精炼"));
    auto client = WorkingOn(WithJades(2, {"玉*魂*攻击*王"}), "Jinglian");
    client.Tap("Xuanzhong1");
    client.Tap("JinglianPref");
    EXPECT_EQ(client.Text("jinglianneedGold"), "120000");
    // A second tap on the same jade takes it off again, so refining finds nothing chosen and sends
    // nothing.
    client.Tap("JinglianPref");
    client.Tap("OnClickJinglian");
    EXPECT_TRUE(client.Shows("不存在的玉"));
    EXPECT_THAT(client.Sent(), IsEmpty());
}

TEST(Refining, GrowthIsPreviewedThenKept) {
    auto client =
        WorkingOn(WithJades(1, {"玉*魂*防御*王", "玉*白虎*攻击*侯", "玉*应龙*攻击*王", "玉*魂*暴击*王"}), "Jinglian");
    client.Tap("Chengzhang");
    // Growth accepts the jade of the soul's own kind, 白虎. The general 魂 jades and the one for 应龙
    // are left out.
    EXPECT_THAT(client.Texts("yuname"), ElementsAre("白虎*攻击"));
    client.Tap("JinglianPref");
    client.Tap("OnClickJinglian");
    // Attack grows from 20 to 25 while the others keep 10 and 5. The sample soul's second
    // attribute is empty, but the rows close up, so the blank comes last.
    EXPECT_THAT(client.Texts("jlnewprons"), ElementsAre("+25", "+10", "+5", ""));
    EXPECT_EQ(client.Text("jinglianneedGold"), "80000");
    EXPECT_THAT(client.Texts("yuname"), ElementsAre("魂*防御", "白虎*攻击"));
    // Until this confirmation the growth is a preview; afterwards the soul's record holds 25.
    client.Tap("jingliansurebtn");
    EXPECT_FALSE(client.IsShown("jinglianInter"));
    EXPECT_EQ(client.Game().state.GetJianghunById("a")->pro1n, 25);
    EXPECT_THAT(client.Sent(), ElementsAre("jinglian,a,玉*白虎*攻击*侯", "jingliansure,"));
}

TEST(Refining, BoostsAnyRowButChangesOnlyOne) {
    auto client =
        WorkingOn(WithJades(2, {"玉*魂*防御*王", "璧*魂*防御*王", "璧*魂*暴击*帝", "璧*魂*速度*王", "璧*魂*兵力*王"}),
                  "Jinglian");
    client.Tap("Xuanzhong2");
    client.Tap("JinglianPref");
    client.Tap("OnClickJinglian");
    EXPECT_EQ(client.Text("jloldprocss#1"), "+3");
    EXPECT_EQ(client.Count("JinglianPref"), 0);

    client.Tap("Biangeng");
    client.Tap("Xuanzhong2");
    // The second row shows 防御, so jades for 防御 and 暴击 are offered. 速度 already stands in another
    // row and 兵力 is the soul's main attribute. The order is left open, so the next tap goes by
    // text.
    EXPECT_THAT(client.Texts("yuname"), testing::UnorderedElementsAre("魂*防御", "魂*暴击"));
    client.Tap("text:魂*暴击");
    client.Tap("OnClickJinglian");
    client.Tap("Querenbiangeng");
    EXPECT_THAT(client.Texts("jloldpros"), ElementsAre("攻击", "暴击", "速度", ""));
    // The change has been spent on the second row, so choosing the first is refused.
    client.Tap("Xuanzhong1");
    EXPECT_TRUE(client.Shows("变更只能进行一次"));
    EXPECT_THAT(client.Sent(), ElementsAre("zengfu,a,玉*魂*防御*王,防御", "biangeng,a,璧*魂*暴击*帝,防御"));
}

TEST(Recasting, OffersToKeepOnlyAPreviewThatItCouldRead) {
    auto client = WorkingOn(WithSouls({{"a", "白虎", 3, 6, 15}}), "chongzhubtn");
    EXPECT_EQ(client.Text("yuanshitype") + client.Text("needyuanshinum"), "需要原石*白虎*三10/0");
    // The broken reply makes the client send an error report, which has to be announced
    // beforehand. With no readable preview, there must be no button for keeping one.
    client.ExpectErrors();
    client.Server().Once("chongzhu", Reply().Pstr("broken"));
    client.Tap("Chongzhu");
    EXPECT_FALSE(client.IsShown("chongzhusurebtn"));
    client.Tap("YuanshiChongzhu");
    // Read before confirming, because the same values must come back below as the soul's old
    // attributes.
    const std::vector<std::string> previewed = client.Texts("newpros");
    client.Tap("chongzhusurebtn");
    EXPECT_THAT(client.Sent(),
                ElementsAre("chongzhu,a", testing::StartsWith("errorinfo"), "yuanshichongzhu,a", "chongzhusure,"));

    client.Tap("JianghunEquipPref");
    client.Tap("chongzhubtn");
    // Two recasts were requested, but the one with the broken reply is not in the count.
    EXPECT_EQ(client.Text("chongzhucishu"), "1");
    EXPECT_EQ(client.Texts("oldpros"), previewed);
    EXPECT_THAT(client.Texts("newpros"), testing::Each(""));
}

TEST(SoulPanels, CloseWhenAReplyRemovesTheirSoul) {
    for (const auto& [button, panel] :
         {std::pair{"b1", "jianghunqianghua"}, {"Jinglian", "jinglianInter"}, {"chongzhubtn", "chongzhuineter"}}) {
        auto client = WorkingOn(WithSouls({{"a", "白虎", 3, 6, 15}}), button);
        // Without this check, a panel that never opened would pass for one that closed.
        ASSERT_TRUE(client.IsShown(panel));
        LoseAllSouls(client);
        EXPECT_FALSE(client.IsShown(panel));
        EXPECT_TRUE(client.IsShown("jianghungrid"));
    }
}

}  // namespace
}  // namespace kw::test
