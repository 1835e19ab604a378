/*
 * Follows an alliance's membership from founding or joining to promotion, expulsion and
 * disbanding, and checks how the page stands up to incomplete and malformed replies. The default
 * player leads an alliance; tests of the way in override the alliance_joined block. Taps cause
 * commands, and the page is then read to see whether the client's picture of the members followed.
 */
#include "alliance_client.h"
#include "core/shell/tips.h"
#include "ui/widgets/pressable.h"

namespace kw::test {
namespace {

// The comma separates the fields of a command, so one typed into the name is turned into the
// full-width 兴，汉 before sending. Otherwise the name would arrive as two fields.
TEST(AllianceMembers, FoundsAnAllianceUnderACleanedNameAndDisbandsIt) {
    auto client = InAlliance({"OpenNewLianmeng"}, Player().Block("alliance_joined", "0"));
    client.Type("newlianmengname", "兴,汉");
    client.Tap("NewLianmeng");
    EXPECT_THAT(client.Sent(), ElementsAre("newlianmeng,兴，汉"));
    EXPECT_FALSE(client.IsShown("buildlianmeng"));
    EXPECT_EQ(client.Text("renshu"), "1/5");
    EXPECT_EQ(client.Text("quitlianmengL"), "解散联盟");

    client.Server().Once("quitlianmeng", Reply().Status(0));
    client.Tap("OpenQuitSure");
    client.Tap("Quitlianmeng");
    EXPECT_TRUE(client.IsShown("kwmain"));
    EXPECT_FALSE(client.IsShown("lianmeng"));
}

TEST(AllianceMembers, JoinsAsAMemberWhoManagesNobody) {
    auto client = InAlliance({}, Player().Block("alliance_joined", "0"));
    client.Tap("OnClickjiaru#1");
    EXPECT_THAT(client.Sent(), ElementsAre("lianmengrequest,1003"));
    // Joining leaves the list of alliances open. The membership shows after the page has been
    // closed and opened again.
    EXPECT_TRUE(client.IsShown("nolianmeng"));
    client.Tap("CloseLianmeng");
    client.Tap("Lianmeng");
    EXPECT_FALSE(client.IsShown("nolianmeng"));
    EXPECT_EQ(client.Text("quitlianmengL"), "退出联盟");
    EXPECT_EQ(client.Count("btn1") + client.Count("btn2"), 0);
}

TEST(AllianceMembers, TheLeaderAdmitsPromotesDemotesAndExpels) {
    auto client = InAlliance({"OpenRequestInfo"});
    EXPECT_THAT(client.Texts("lvandname"), ElementsAre("lv.46 常山少年", "lv.42 铜雀春深"));
    // Row #1 is the second applicant, 10533. The refusal closes the list, so it is opened again
    // before the first applicant is admitted.
    client.Tap("No#1");
    EXPECT_FALSE(client.IsShown("requestinter"));
    client.Tap("OpenRequestInfo");
    client.Tap("Yes");
    client.Tap("text:降职");
    client.Tap("text:升职");
    client.Tap("btn2");
    EXPECT_EQ(client.Text("zhuchusurelabel"), "确定要逐出西凉锦衣吗？");
    client.Tap("SureZhuchuMember");
    EXPECT_THAT(client.Sent(), ElementsAre("noagreelianmengrequest,10533", "agreelianmengrequest,10518",
                                           "jiangzhilianmeng,10311", "shengzhilianmeng,10377", "zhuchulianmeng,10402"));
    EXPECT_THAT(client.Texts("zhiwu"), ElementsAre("盟主", "成员", "成员", "副盟主"));
}

TEST(AllianceMembers, TheExpulsionWaitsWhileAGuardingPopupIsOpen) {
    auto client = InAlliance({"btn2"});
    client.Game().tips.SetTip("已经无法获得将魂，请清理背包!");
    // Taps the button object itself and not a point on the screen. The popup would catch a
    // pointer, and the test would then not reach the button's own guard.
    static_cast<ui::Pressable&>(client.Find("SureZhuchuMember")).Tap();
    EXPECT_TRUE(client.IsShown("zhuchusureInter"));
    // Dismisses the popup by a tap elsewhere; the same button then works.
    client.TapAt({200, 200});
    client.Tap("SureZhuchuMember");
    EXPECT_FALSE(client.IsShown("zhuchusureInter"));
    EXPECT_THAT(client.Sent(), ElementsAre("zhuchulianmeng,10311"));
}

TEST(AllianceMembers, LeavesAMissingLeaderTierOrLineUpBlank) {
    // Two cases: no member at all, then a leader whose line-up fields are empty. The second still
    // shows a level and name.
    for (const std::string members : {"", "50,某人,盟主,,,,,7"}) {
        auto client = Enter();
        client.Server().Once("lianmeng",
                             Reply().Status(2).Pstr("1_盟_1_0__0_0_0_0_" + members + "___0_0_0_0_0__0_1_0_0_0_0"));
        client.Tap("Lianmeng");
        EXPECT_EQ(client.Text("lmduanwei"), "");
        client.Tap("OnClickLianmengjudian");
        EXPECT_EQ(client.Text("zhushuailvandname"), members.empty() ? "" : "lv.50 某人");
        EXPECT_EQ(client.Text("zhushuaizhenrong1") + client.Text("zhushuaizhenrong2"), "");
    }
}

TEST(AllianceMembers, AMalformedReplyLeavesThePageAndTheGateAsTheyWere) {
    auto client = InAlliance();
    client.ExpectErrors();
    for (const char* word :
         {"lianmeng", "newlianmeng", "getlianmenginfo", "lianmengshoubei", "gongdajudian", "lianmengzhan", "openbufang",
          "openlmzzhanbao", "getlianmengzhanmengyouinfo", "getlmzbaoxianginfo", "openlmzbaoxiang", "yuanzheng",
          "openyuanzhengshop", "baguazhen", "entershangluo", "getlmzwjs"}) {
        const std::string before = client.Describe();
        client.Server().Once(word, Reply().Pstr("7x|x_x,x"));
        // Also tests the gate: if the bad reply to the word before had left it held, this send
        // would be refused.
        ASSERT_TRUE(client.Send(word)) << word;
        client.Wait(5);
        // The description is taken anew for each word, so a difference is blamed on the reply that
        // caused it.
        EXPECT_EQ(client.Describe(), before) << word;
    }
}

}  // namespace
}  // namespace kw::test
