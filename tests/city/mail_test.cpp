/*
 * Drives the mail screen by taps and typed text, then checks the labels it shows and the commands
 * it sends. Mails enter as records in a player block, with fields parted by plus signs and
 * attachments by the same sign. Two tests skip the screen and check the time text and the draft's
 * argument directly.
 */
#include <gmock/gmock.h>

#include "city/mail/mail_rules.h"
#include "support/client.h"

namespace kw::test {
namespace {

using testing::ElementsAre;

Client AtMail(const Player& player = Player()) {
    auto client = Enter(player);
    client.Tap("Mail");
    return client;
}

TEST(Mail, ShowsTheTimeLeftInItsLargestUnit) {
    // Only the largest unit is kept and the rest is cut off: 1439 minutes is 23 hours and 59
    // minutes and shows as 23小时.
    for (const auto& [minutes, text] : {std::pair{1440, "1天"}, {1439, "23小时"}, {60, "1小时"}, {59, "59分"}}) {
        EXPECT_EQ(city::TimeLeftText(minutes), text);
    }
}

TEST(Mail, ClaimsAMailAndSkipsAttachmentsThatItCannotRead) {
    auto client =
        AtMail(Player().Block("usermail", "0|7+补偿+请收下+0+90+宝石,200,ziyuan+粮草,很多,ziyuan+武将满,赵云"));
    client.Tap("MailPref");
    EXPECT_THAT(client.Texts("itemname"), ElementsAre("宝石", "赵云"));

    client.Tap("MailGet");
    EXPECT_THAT(client.Sent(), ElementsAre("getmail,7"));
    EXPECT_TRUE(client.Shows("领取成功"));
    EXPECT_FALSE(client.IsShown("maildescShow"));
    EXPECT_EQ(client.Count("MailPref"), 0);
}

TEST(Mail, TellsWhatAnAttachedBlankIs) {
    auto client = AtMail(
        Player().Block("usermail", "0|8+赠礼+请收下+0+90+原胚*坚守,1,原胚*三,可赋予三号位将魂+宝石,5,ziyuan,不读"));
    client.Tap("MailPref");
    EXPECT_THAT(client.Texts("itemname"), ElementsAre("原胚*坚守", "宝石"));
    client.Tap("ZhandouResultItem");
    EXPECT_TRUE(client.Shows("可赋予三号位将魂"));
    EXPECT_FALSE(client.ShowsPart("不读"));
}

TEST(Mail, KeepsATypedPlusFromShiftingTheFields) {
    auto client = AtMail();
    client.Tap("BuildMail");
    client.Type("bmailtargetid", "1+2");
    client.Type("bmailname", "甲+乙");
    client.Type("bmaildesc", "丙+丁");
    client.Type("bmailitem", "宝石,1,ziyuan+金币,2,ziyuan");
    client.Tap("SengBuildMail");
    // A typed plus becomes the full-width ＋, because a plain one would start a new field; the
    // attachment list keeps its plain plus signs.
    EXPECT_THAT(client.Sent(), ElementsAre("buildmail,甲＋乙+丙＋丁+宝石,1,ziyuan+金币,2,ziyuan+1＋2"));
    EXPECT_EQ(client.Text("bmailname"), "");
    EXPECT_EQ(client.Text("bmailtargetid"), "1+2");
}

TEST(Mail, GoesToTheWriterWhenItNamesNobody) { EXPECT_EQ((city::Draft{"题", "文"}.Argument("10248")), "题+文++10248"); }

}  // namespace
}  // namespace kw::test
