/*
 * Plays the alliance's stronghold: manning its garrison, declaring war on a city or calling a
 * boss, and the assault that follows. The assault page polls each second, and its replies are
 * built by one helper so that a test states just the commanders and whether the fight is over.
 * Waits are chosen to take in a known number of those polls.
 */
#include "alliance_client.h"

namespace kw::test {
namespace {

// The player must have a general of that name, since the result is used without a check.
std::string IdOf(Client& client, std::string_view name) { return client.Game().state.GetWujiangByName(name)->id; }

// Commanders are parted by colons, one for each of the enemy's two line-ups. 59.9 is the time left
// in seconds, and a:b names the generals who cannot be used.
Reply Assault(std::string commanders, std::string over = "0") {
    return Reply().Pstr("60,我,盟主,1,9,6,,1__" + commanders + "_59.9_chengchi_0_0__" + over + "_a:b");
}

TEST(Stronghold, KeepsTheEmptyPlacesOfAGarrisonAndLetsThemBeFilled) {
    auto client = InAlliance({"OnClickLianmengjudian"});
    const std::string zhao = IdOf(client, "赵云"), guan = IdOf(client, "关羽"), ma = IdOf(client, "马超");
    client.Game().state.userziyuan->shoubei = zhao + ",," + guan;
    // The id "gone" belongs to none of the player's generals, so its place is sent as empty.
    client.Game().state.userziyuan->shoubei2 = "," + ma + ",gone";
    client.Tap("OpenLianmengjudianshezhi");
    // The first save is refused, which keeps the page and its choices open for the second.
    client.Server().Once("lianmengshoubei", Reply().Status(0));
    client.Tap("Shoubei");
    client.Tap("text:诸葛亮");
    // Takes 赵云 out of the first place. 诸葛亮 was put into the gap behind him and stays there: the
    // others do not move up.
    client.Tap("ChuzhanShow");
    client.Tap("Shoubei");
    EXPECT_THAT(client.Sent(),
                ElementsAre("lianmengshoubei,," + zhao + ",," + guan + ",," + ma + ",",
                            "lianmengshoubei,,," + IdOf(client, "诸葛亮") + "," + guan + ",," + ma + ","));
    EXPECT_TRUE(client.IsShown("lianmengjudian"));
    EXPECT_FALSE(client.IsShown("lianmengjudianshezhi"));
    // The selection mark lives on the shared general, so it must be cleared when the page closes,
    // or other pages would see it.
    EXPECT_FALSE(client.Game().state.GetWujiangById(guan)->isSelect);
}

TEST(Stronghold, DeclaresWarOnACityAndAttacksItsDefenders) {
    auto client = InAlliance({"OnClickLianmengjudian"});
    client.Tap("OnClickXuanzhan");
    EXPECT_EQ(client.Text("xuanzhanzijin#2"), "600");
    client.Tap("Gongda#2");
    EXPECT_THAT(client.Sent(),
                ElementsAre("getlianmenginfo,", "getlianmengxuanzhanlist,", "lianmengxuanzhan,1004", "gongdajudian,"));
    EXPECT_EQ(client.Text("cishu"), "1/2");
    client.Tap("gongda#0");
    // The first defender cannot be attacked; an empty text means that no line-up is shown.
    EXPECT_EQ(LineUpFor(client), "");
    client.Tap("gongda#1");
    EXPECT_EQ(LineUpFor(client), "gongdajudian/20103");
}

TEST(Stronghold, OffersBossesToAnAllianceWithoutOne) {
    auto client = InAlliance({"OnClickLianmengjudian"}, Player().Block("alliance_stronghold_level", "0"));
    client.Tap("OnClickXuanzhan");
    // The first boss is refused, and the choice must stay open for another.
    client.Server().Once("lianmengboss", Reply().Status(0));
    client.Tap("YijieBoss");
    client.Tap("SanjieBoss");
    EXPECT_THAT(client.Sent(), ElementsAre("getlianmenginfo,", "lianmengboss,1", "lianmengboss,3", "gongdajudian,"));
    EXPECT_EQ(client.Text("bosshpnow"), "684200/1200000");
    EXPECT_EQ(client.Text("cishu"), "-/-");
    client.Tap("Tiaozhan");
    EXPECT_THAT(LineUpFor(client), testing::StartsWith("tiaozhanboss/"));
}

TEST(Assault, PollsEachSecondPastABadReplyUntilItIsOver) {
    auto client = InAlliance({"OnClickLianmengjudian", "Gongdajudian"});
    client.ExpectErrors();
    client.Server().Once("gongdajudianing", Reply().Pstr("broken"));
    client.Wait(3.5);
    // Three polls in 3.5 seconds, the broken one among them: a reply that cannot be read does not
    // stop the timer.
    EXPECT_EQ(std::ranges::count(client.Sent(), "gongdajudianing,"), 3);

    client.Server().Once("gongdajudianing", Assault("", "1"));
    client.WaitUntilShown("lianmengmain", 2);
    EXPECT_TRUE(client.Shows("攻打已结束"));
    client.Sent();
    // Long enough for three more polls if the timer had outlived the page.
    client.Wait(3);
    EXPECT_THAT(client.Sent(), IsEmpty());
}

TEST(Assault, ShowsARefusalAndClosesOnARefusedPoll) {
    auto client = InAlliance({"OnClickLianmengjudian"});
    client.Server().Once("gongdajudian", Reply().Status(2).Pstr("尚未宣战"));
    client.Tap("Gongdajudian");
    EXPECT_TRUE(client.Shows("尚未宣战"));
    client.Tap("Gongdajudian");
    // A refused poll closes the page, unlike the refusal to enter above, which shows its text.
    client.Server().Once("gongdajudianing", Reply().Status(0));
    client.Wait(1.5);
    EXPECT_TRUE(client.IsShown("lianmengmain"));
}

// 59.9 seconds show as 0:59, cut and not rounded. A standing commander is shown by his general, a
// broken one as 击破.
TEST(Assault, RefusesABrokenCommanderAndLeavesAnAbsentOneBlank) {
    const std::string standing = "57,敌,盟主,,,6,曹操,9,normal";
    auto client = InAlliance({"OnClickLianmengjudian"});
    client.Server().Once("gongdajudian", Assault(standing + ":57,敌,盟主,,,6,吕布,9,dead"));
    client.Tap("Gongdajudian");
    EXPECT_EQ(client.Text("minute") + ":" + client.Text("second"), "0:59");
    EXPECT_THAT(client.Game().state.cannotuser, ElementsAre("a", "b"));
    EXPECT_EQ(client.Text("djzhushuaizhenrong1") + client.Text("djzhushuaizhenrong2"), "曹操击破");
    client.Tap("GongdaJudianZhushuai");
    EXPECT_TRUE(client.Shows("已击破"));

    // With one commander in the reply, the second line-up must be cleared of its old text and the
    // attack button hidden.
    client.Server().Always("gongdajudianing", Assault(standing));
    client.Wait(1.5);
    EXPECT_EQ(client.Text("djzhushuaizhenrong2"), "");
    EXPECT_FALSE(client.IsShown("GongdaJudianZhushuai"));

    client.Server().Always("gongdajudianing", Assault(standing + ":" + standing));
    client.Wait(1.5);
    client.Tap("GongdaJudianZhushuai");
    EXPECT_THAT(LineUpFor(client), testing::StartsWith("gongdajudianzhushuai/"));
}

}  // namespace
}  // namespace kw::test
