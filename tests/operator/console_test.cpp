/*
 * Drives the operator's console through a simulated client and compares the commands that reach
 * the test server with the expected ones. Taps and typed text go in through the client, replies
 * come from its sandbox server, and the tests read back commands, labels and the log. The fixture
 * puts an account and password into the session, and many of the commands carry both at their end.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "core/shell/session.h"
#include "support/client.h"
#include "support/log_text.h"

namespace kw::test {
namespace {

using sandbox::Reply;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The client is a member with an initializer, so it has entered the game before the constructor
// body sets the account. Each test gets its own fixture.
struct Console : testing::Test {
    Console() { client.Game().session.identity.SetAccount("13800000000", "hush"); }

    void Open() { client.Tap("guanlibtn"); }

    /// Types each input's own name into it.
    void FillIn(std::initializer_list<const char*> inputs) {
        // With its own name as text, an input that lands in the wrong place of a command shows up
        // in the comparison.
        for (const char* input : inputs) client.Type(input, input);
    }

    /// Taps each button and checks its command; "*" stands for the operator's account and password.
    void ExpectCommands(std::initializer_list<std::pair<const char*, const char*>> cases) {
        // Throws away what was sent before, so that each tap below must account for exactly one
        // command.
        client.Sent();
        for (const auto& [button, command] : cases) {
            client.Tap(button);
            EXPECT_THAT(client.Sent(), ElementsAre(ReplaceAll(command, "*", "13800000000,hush"))) << button;
        }
    }

    Client client = Enter();
};

TEST(ConsoleButton, ShowsOnlyWithExactlyOneOperatorItem) {
    for (const int count : {0, 1, 2}) EXPECT_EQ(Enter(Player().Item("管理员", count)).IsShown("guanlibtn"), count == 1);
}

TEST_F(Console, SendsEveryCommandForThePlayerThatTheServerReturnedAndLogsNoPassword) {
    const LogText log;
    Open();
    client.Type("useridinput", "77");
    // Jiejin goes out with an empty id although 77 is typed, because the id comes from the
    // server's answer and not from the input. After GetUser the commands carry 77.
    ExpectCommands({{"Jiejin", "jiejin,,*"}, {"GetUser", "guanliuser,77,*"}});
    EXPECT_EQ(client.Text("currentusername"), "江东小霸王");
    EXPECT_EQ(client.Text("currentstatus"), "正常  2024/3/15 11:00:00  等级42");

    // This overwrites the id input too, yet the commands below still carry 77, the player fetched
    // before.
    FillIn({"useridinput", "jinyantimeinput", "dongjietimeinput", "hunshiinput", "bdid", "bdpsw", "mailtitleinput",
            "mailcontentinput"});
    // The item text has commas of its own and goes into the command as it stands, where it makes
    // up three parts.
    client.Type("mailiteminput", "宝石,5,ziyuan");
    EXPECT_EQ(client.Text("bdpsw"), "*****");
    // Entries without a * carry neither account nor password. AllUpdatezhudi and Allout carry both
    // but no player id.
    ExpectCommands({{"Jinyan", "jinyan,77,jinyantimeinput,*"},
                    {"Dongjie", "dongjie,77,dongjietimeinput,*"},
                    {"SendHunshi", "sendhunshi,77,hunshiinput,*"},
                    {"Bangding", "bangding,77,bdid,bdpsw,*"},
                    {"SendMail", "sendmail,77,mailtitleinput,mailcontentinput,宝石,5,ziyuan,*"},
                    {"AOESendMail", "aoesendmail,77,mailtitleinput,mailcontentinput,宝石,5,ziyuan,*"},
                    {"OpenLibao", "openlibao,77,*"},
                    {"ClearMail", "clearmail,77,*"},
                    {"aoeClearMail", "aoeclearmail,77,*"},
                    {"Pingbidanmu", "pingbidanmu,77,*"},
                    {"CancelPingbi", "cancelpingbi,77,*"},
                    {"AllUpdatezhudi", "allupdatezhudi,*"},
                    {"Allout", "allout,*"},
                    {"BaguaDebug", "baguadebug,"},
                    {"MeiriShuaxin", "testshuaxinmeirijl,"},
                    {"ceshi", "testgetsbtp,"}});

    // The player fetched earlier stays in force after this tap, so the first seven commands below
    // still carry 77.
    client.Tap("Jingcai");
    FillIn({"ye", "mo", "da", "raremin", "raremax", "jingcaiid"});
    ExpectCommands({{"Refightjingcai", "refightjingcai,77,*"},
                    {"Refightjingcai2", "refightjingcai2,77,*"},
                    {"Refightjingcai3", "refightjingcai3,77,*"},
                    {"ReInitfightjingcai", "reinitfightjingcai,77,*"},
                    {"fight100timesjingcai", "fight100times,77,*"},
                    {"getqiguxiangdang", "getqiguxiangdang,77,*"},
                    {"getqlqiguxiangdang", "getqiangliqiguxiangdang,77,*"},
                    {"Setjiesuantime", "setjiesuantime,ye,mo,da,"},
                    {"GetQiangliInitByRare", "getfightinitbyrare,raremin,raremax,ye,mo,da,"},
                    {"Fight2", "fight2,"},
                    {"Savejingcaiinfo", "savejingcaiinfo,"},
                    {"Loadjingcaiinfo", "loadjingcaiinfo,jingcaiid"},
                    {"Removejingcaiinfo", "deletejingcaiinfo,jingcaiid"}});
    // Finding bangding shows that the commands were logged at all. The input bdpsw was filled with
    // its own name, so that word in the log would be the typed password.
    EXPECT_THAT(log.Text(), testing::AllOf(HasSubstr("bangding"), Not(HasSubstr("hush")), Not(HasSubstr("bdpsw"))));
}

TEST_F(Console, RefusesATypedCommaAndReportsAnUnknownId) {
    Open();
    // Commas separate the parts of a command, so 7,8 would pass for two parts. It is refused
    // before anything is sent.
    client.Type("useridinput", "7,8");
    client.Tap("GetUser");
    EXPECT_TRUE(client.Shows("不能含有,"));
    EXPECT_THAT(client.Sent(), IsEmpty());

    client.Type("useridinput", "");
    client.Tap("GetUser");
    EXPECT_TRUE(client.Shows("无效id"));
}

TEST_F(Console, SendsLaterRequestsToTheServerSwitchedTo) {
    sandbox::Server other;
    // The third part of the reply is the address to switch to. Its port is cut from the other
    // server's address at the first colon, so no colon may come before the port's.
    client.Server().Once(
        "guanliserver", Reply().Pstr("9,九区,localhost" + other.Address().substr(other.Address().find(':')) + ",新服"));
    Open();
    client.Type("serveridinput", "9");
    ExpectCommands({{"GetServer", "guanliserver,9,*"}});
    EXPECT_EQ(client.Text("currenservername"), "九区");
    client.Tap("Allout");
    // The first server answered the lookup, which ExpectCommands has already taken from the list;
    // Allout must reach the other one alone.
    EXPECT_THAT(client.Sent(), IsEmpty());
    EXPECT_EQ(other.Received().size(), 1u);
}

TEST_F(Console, GrantsTheAmountsThatThePresetsBuilt) {
    // There is no Open here: the reply with status 110 to a sent code brings up the panel used
    // below.
    client.Server().Once("duihuanma", Reply().Status(110));
    client.Send("duihuanma", "code");
    client.Tap("SendBaoshi");
    EXPECT_TRUE(client.Shows("先输入充值额度"));

    client.Type("useridinput", "77");
    ExpectCommands({{"GetUser", "getchongzhiuser,77,*"}});
    EXPECT_THAT(client.Texts("mailname"), ElementsAre("维护补偿", "首充礼包", "竞技场每周奖励"));
    // Presets add up, a repeated one included: 648 + 6 + 6 = 660. ClearBaoshi takes the 10000 back
    // to 0 and leaves the 660 alone.
    for (const char* button : {"Cz648", "Cz6", "Cz6", "CzBs10000", "ClearBaoshi"}) client.Tap(button);
    ExpectCommands({{"SendHunshi", "chongzhisendhunshi,77,660,*"},
                    {"SendBaoshi", "chongzhisendbaoshi,77,0,*"},
                    {"ClearMail", "chongzhiclearmail,77,*"}});
    // The mails listed when the player was fetched are gone once ClearMail has been sent.
    EXPECT_EQ(client.Count("ChongzhijiemianMailPref"), 0);
    client.Tap("CloseChongzhi");
    EXPECT_TRUE(client.IsShown("guanlibtn"));
}

// A capital X parts the records and a small x their fields. Days are those of UTC+8, where
// 1709308800 is midnight: 乙, one second earlier, falls on 1 March and 丙 on 2 March.
TEST_F(Console, ChartsAndSumsTheLastSoundDump) {
    // Registered on 1 March 2024: the first at noon, the others in the last second of that day and the first of the
    // next.
    client.Server().Once("getallkwuser", Reply().Pstr("1x甲xad1.4x1709265600x1709352000x0x14201x12x30x0x0x1x5X"
                                                      "2x乙xad1.4x1709308799x1709308799x0x299x2x-5x0x0x0x6X"
                                                      "3x丙x1.4x1709308800x1709400000x0x14000x3x6x0x0x2x7X"
                                                      "4x丁xad1x0x0x0x0x1x0"));
    // The last record cannot be read, so this dump is dropped whole, 戊 included, and the four
    // players of the first one stay.
    client.Server().Once("getallkwuser", Reply().Pstr("5x戊xad1.4x0x0x0x0x1x0Xbroken"));
    client.ExpectErrors();
    Open();
    client.Tap("Getkwuser");
    for (const char* button : {"OnClickLiucun", "Loudou", "UpdateShow"}) client.Tap(button);
    EXPECT_EQ(client.Text("xiangmuzhi"), "0");

    client.Type("zday", "1");
    for (const char* button : {"ChooseTime", "OnClickad", "UpdateShow"}) client.Tap(button);
    EXPECT_THAT(client.Texts("xiangmuzhi"), testing::AllOf(testing::SizeIs(30), testing::Contains("666")));
    EXPECT_EQ(client.Text("xiangmuzhi#1"), "333");
    client.Type("smtype", "首败");
    for (const char* button : {"ChooseType", "Chazhi", "UpdateShow"}) client.Tap(button);
    EXPECT_EQ(client.Count("text:10首败分布"), 2);

    client.Tap("FenxiBack");
    client.Tap("Getkwuser");
    client.Tap("OpenKWuserinter");
    client.Tap("UpdateKWUSER");
    // The third figure is the sum of the first two. 丙, whose channel lacks the ad prefix, makes up
    // the first column and the other three players the second. For chongzhi that is 6 and 30, as
    // the -5 of 乙 is not counted, and 36 together.
    for (const auto& [label, figures] : {std::pair{"playernum", "1  3  4"},
                                         {"trueplayernum", "1  1  2"},
                                         {"chongzhi", "6  30  36"},
                                         {"ciliunum", "1  1  2"},
                                         {"sanliu", "0  1  1"}}) {
        EXPECT_EQ(client.Text(label), figures) << label;
    }
    client.Type("cmonth", "13");
    client.Tap("UpdateKWUSER");
    EXPECT_TRUE(client.Shows("请输入正确的日期"));
}

}  // namespace
}  // namespace kw::test
