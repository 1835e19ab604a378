/*
 * Plays the start of the game against a sandbox server: choosing a zone, logging in as guest or by
 * account, creating a role, entering, and finding the way back after a failure. Tests prepare the
 * server's replies, tap controls by name, then compare what was sent, stored and shown. Sent() and
 * TakeReceived() empty their records, so a bare call marks where a check begins. The flag
 * issending is the gate for logins: while it is set, another tap sends nothing, so the failure
 * tests watch which reply or timeout clears it.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <memory>

#include "base/text.h"
#include "core/shell/session.h"
#include "core/start/input_rules.h"
#include "core/start/kw_start_manager.h"
#include "core/start/random_name.h"
#include "core/state/kw_manager.h"
#include "drive/driver.h"
#include "net/net.h"
#include "platform/memory_device.h"
#include "support/client.h"
#include "support/log_text.h"
#include "ui/node.h"

namespace kw::test {
namespace {

using sandbox::Reply;
using namespace testing;

constexpr const char* kRetryTip = "网络异常，请重试";

/// A port that is taken but not listened on, so it refuses every connection.
class RefusingPort {
public:
    RefusingPort() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        // Port 0 asks the system for a free port. getsockname can tell which one only after bind
        // has succeeded, and both ports and addresses are in network byte order, hence htonl and
        // ntohs.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("no port to refuse with");
        }
        address_ = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
    }
    ~RefusingPort() { close(socket_); }
    // A copy would close the same descriptor a second time.
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    const std::string& Address() const { return address_; }

private:
    int socket_;
    std::string address_;
};

class Start : public Test {
protected:
    std::string Stored(std::string_view key) { return client.Device().keys.GetString(key); }
    std::string StoredPassword() { return client.Device().credentials.Get("kelwanpsw"); }

    /// At the login panel of a device that has played as that player, with nothing sent.
    sandbox::Login ReturnAs(const Player& player) {
        // The player must be on the device before the launch reads it. The notice is then closed
        // to reach the login panel, and the last Sent() drops the launch's own requests.
        const sandbox::Login login = client.Remember(player);
        client.Launch();
        client.Tap("GonggaoBack");
        client.Sent();
        return login;
    }

    void LogInByAccount(const std::string& account, const std::string& password) {
        client.Type("loginidinput", account);
        client.Type("loginpswinput", password);
        client.Tap("ChangeIdLogin");
    }

    bool InGame() {
        return client.IsShown("kwgame") && !client.IsShown("zhedangInter") && !client.IsShown("startgame");
    }

    Client client;
    // Refers into client, so client has to be declared first.
    sandbox::Server& server = client.Server();
};

TEST_F(Start, AFreshDeviceChoosesAServerCreatesARoleAndEnters) {
    client.Launch();
    EXPECT_EQ(client.Text("currentserverl"), "一区 桃园结义");
    // The second opening must fetch the list again and replace the rows: still three names, not
    // six, and two getserverlist requests below. Rows count from 0, so "#1" is the second zone,
    // stored as 2.
    for (int opening = 0; opening < 2; ++opening) {
        client.Tap("getslistbtn");
        EXPECT_THAT(client.Texts("sname"), ElementsAre("一区 桃园结义", "二区 群雄逐鹿", "三区 三顾茅庐"));
        client.Tap("ServerListPref#1");
    }
    client.Tap("OnClickStartGame");
    EXPECT_EQ(client.Device().keys.GetInt("nowserver"), 2);
    EXPECT_FALSE(client.IsShown("bindbtn"));

    client.Tap("OnClickLogin");
    const std::string guest = Stored("kelwanuuid");
    EXPECT_THAT(guest, MatchesRegex("2024315120171[0-9]{11,14}"));
    // The underscore is refused before anything is sent, which is why the list below has a single
    // createsure, with the second name.
    client.Type("createinput", "a_b");
    client.Tap("CreateSure");
    EXPECT_TRUE(client.Shows("昵称只能是汉字字母和数字组成"));
    client.Type("createinput", "子龙");
    client.Tap("CreateSure");

    std::vector<std::string> sent = client.Sent();
    // What follows init is of no interest here. Had fewer than six requests left, resize would pad
    // with empty strings and the match would fail.
    sent.resize(6);
    EXPECT_THAT(sent, ElementsAre("getnowserver,0,ad1.4", "getserverlist,ad1.4", "getserverlist,ad1.4",
                                  "login," + guest + ",ad1.4", "createsure," + guest + ",子龙,ad1.4,0,0", "init,"));
    EXPECT_TRUE(InGame());
    EXPECT_EQ(client.Game().state.Protagonist()->name, "子龙");
    EXPECT_EQ(client.Device().keys.GetInt("kaichang"), 1);
}

TEST_F(Start, TheChosenZoneGetsTheLoginAndAllThatFollows) {
    server.SetNewcomer(Player());
    client.Launch();
    client.Tap("getslistbtn");
    client.Tap("ServerListPref#1");
    EXPECT_EQ(client.Text("currentserverl"), "二区 群雄逐鹿");
    client.Tap("OnClickStartGame");
    client.Tap("OnClickLogin");
    ASSERT_TRUE(InGame());

    // The second zone is on another port of the same host.
    const std::vector<sandbox::Command> received = server.TakeReceived();
    // The position of the login divides the record: commands before it belong to zone 1, the login
    // and those after it to zone 2. Finding init behind it makes sure that the second half is more
    // than the login alone.
    const auto login = std::ranges::find_if(received, [](const auto& command) { return command.Word() == "login"; });
    ASSERT_NE(login, received.end());
    EXPECT_TRUE(
        std::ranges::any_of(login, received.end(), [](const auto& command) { return command.Word() == "init"; }));
    for (auto command = received.begin(); command != received.end(); ++command) {
        EXPECT_EQ(command->zone, command < login ? 1 : 2) << command->text;
    }
}

TEST_F(Start, AZoneThatRefusesTellsThePlayerOnce) {
    const RefusingPort refusing;
    // A server is given as number, name, address and state, parted by commas; a bar parts one
    // server from the next.
    server.Always("getserverlist", Reply().Pstr(fmt::format("9,九区,{},维护", refusing.Address())));

    client.Launch();
    client.Tap("getslistbtn");
    client.Tap("ServerListPref#0");
    client.Tap("OnClickStartGame");
    client.Tap("OnClickLogin");
    // The tip may still be queued or already be on screen, so both places are gathered into one
    // list. Exactly one entry then rules out silence as well as a repeated message.
    std::vector<std::string> tips = client.QueuedTips();
    if (client.IsShown("text:" + std::string(kRetryTip))) tips.push_back(kRetryTip);
    EXPECT_THAT(tips, ElementsAre(kRetryTip));
    EXPECT_FALSE(client.Game().start.issending);
}

TEST_F(Start, AZoneThatRefusesLeavesTheListToTheDefaultServer) {
    const RefusingPort refusing;
    server.Always("getserverlist", Reply().Pstr(fmt::format("9,九区,{},维护|2,二区 群雄逐鹿,{},火爆",
                                                            refusing.Address(), server.Address(2))));
    server.SetNewcomer(Player());
    client.Launch();
    client.Tap("getslistbtn");
    client.Tap("ServerListPref#0");
    client.Tap("OnClickStartGame");
    client.Tap("OnClickLogin");
    ASSERT_TRUE(client.Shows(kRetryTip));
    // From here the record holds only the recovery, which the list of zones at the end compares in
    // full.
    server.TakeReceived();

    // Back at the choice of a server, whose address is still the refusing one.
    client.Tap("OnClickBackXuanfu");
    // Both conditions are needed: the button may be back while an earlier request still holds the
    // gate. The 5 is a limit in seconds, not a fixed pause.
    client.WaitUntil([&] { return client.IsShown("getslistbtn") && !client.Game().start.issending; }, 5);
    client.Tap("getslistbtn");
    EXPECT_THAT(client.Texts("sname"), ElementsAre("九区", "二区 群雄逐鹿"));
    client.Tap("ServerListPref#1");
    client.Tap("OnClickStartGame");
    client.LogIn();
    EXPECT_TRUE(InGame());

    std::vector<std::string> zones;
    for (const sandbox::Command& command : server.TakeReceived()) {
        zones.push_back(fmt::format("{} {}", command.Word(), command.zone));
    }
    // The list comes from zone 1 although the chosen address refuses, and the login goes to zone
    // 2, picked from that list.
    EXPECT_THAT(zones, ElementsAre("getserverlist 1", "login 2", "init 2"));
}

TEST_F(Start, AZoneThatDropsARememberedPlayerLeavesTheWayBackToTheList) {
    const RefusingPort refusing;
    server.Always("getnowserver", Reply().Pstr(fmt::format("9,九区,{},维护", refusing.Address())));
    // The stored number is what getnowserver asks for, so it is set to match the refusing zone
    // before the launch.
    client.Device().keys.SetInt("nowserver", 9);
    client.Launch();
    ASSERT_TRUE(client.IsShown("loginmain"));

    // The zone drops the connection: the game starts over with the zone's address and the server remembered.
    client.Game().session.Diaoxian();
    client.Tap("DiaoxianTip");
    client.WaitUntil([&] { return !client.Game().start.issending; }, 5);
    ASSERT_FALSE(client.IsShown("getslistbtn"));
    client.Tap("OnClickStartGame");
    ASSERT_TRUE(client.IsShown("loginmain"));

    // Only the answer to getnowserver is back to normal; the refusing port still takes no
    // connection. A list with the second zone in it must therefore have come from another address.
    server.Restore("getnowserver");
    client.Tap("OnClickBackXuanfu");
    client.WaitUntil([&] { return client.IsShown("getslistbtn") && !client.Game().start.issending; }, 5);
    client.Tap("getslistbtn");
    EXPECT_THAT(client.Texts("sname"), testing::Contains("二区 群雄逐鹿"));
}

TEST_F(Start, TheOpeningPlaysFromTheFlashToTheDawn) {
    client.Launch();
    EXPECT_TRUE(client.IsShown("texiaobg"));
    EXPECT_FALSE(client.IsShown("kwbg"));
    // Waits for the stage to go, for 15 seconds at most, so the test does not depend on the exact
    // length of the opening.
    client.WaitUntil([&] { return !client.IsShown("stage"); }, 15);
    EXPECT_TRUE(client.IsShown("kwbg"));
    EXPECT_EQ(client.Count("WujiangUIPref"), 4);
}

TEST_F(Start, AsksForTheDefaultServerOnlyOnceAndTheStartButtonTriesAgain) {
    client.Device().keys.SetInt("nowserver", 9);
    // An empty reply names no server. The client then falls back from the stored 9 to 0, the
    // number a fresh device sends, and stops there instead of asking on and on.
    server.Always("getnowserver", Reply());
    client.Launch();
    EXPECT_THAT(client.Sent(), ElementsAre("getnowserver,9,ad1.4", "getnowserver,0,ad1.4"));

    server.Restore("getnowserver");
    client.Tap("OnClickStartGame");
    EXPECT_TRUE(client.IsShown("loginmain"));
}

TEST_F(Start, NoticesHaveARowPerLineHoweverOftenTheyOpen) {
    // Eighteen characters, just what one row holds: this row is 16 high, while the one with a
    // nineteenth character wraps to 32. The empty row after the last "&" keeps the height of 16.
    const std::string full = "一二三四五六七八九十一二三四五六七八";
    // The notice text travels with getnowserver, so the hook must be in place before ReturnAs
    // launches. Colour tags and the space are gone from the rows, and "&" ends a row.
    server.SetHook([&](const sandbox::Command& command, Reply& reply) {
        if (command.Word() == "getnowserver") reply.Pstr(5, "[ff0000]" + full + "[-]&" + full + " 九&");
    });
    ReturnAs(Player());
    client.Tap("OnClickGonggao");

    EXPECT_THAT(client.Texts("GonggaoPref"), ElementsAre(full, full + "九", ""));
    for (const auto& [row, height] : {std::pair{0, 16}, {1, 32}, {2, 16}}) {
        EXPECT_EQ(client.Find(fmt::format("GonggaoPref#{}", row)).Bounds().height, height);
    }
}

TEST_F(Start, AGuestBindsAnAccountAndThenLogsInWithIt) {
    const LogText log;
    server.SetNewcomer(Player::Guest().Name("游侠"));
    client.Launch();
    client.Tap("OnClickStartGame");
    client.LogIn();
    // The first launch made the guest known to the device. Only a later one offers him the bind
    // button, which a fresh device does not show.
    client.Launch();
    client.Tap("GonggaoBack");
    client.Sent();

    const std::string guest = Stored("kelwanuuid");
    client.Tap("bindbtn");
    client.Type("bindidinput", "13712345678");
    // Five characters are too few, and the refusal is local: just one bindid, with the longer
    // password, is found among the requests.
    client.Type("bindpdwinput", "short");
    client.Tap("BindIdSure");
    EXPECT_TRUE(client.Shows("密码长度不符"));

    client.Type("bindpdwinput", "hunter22");
    client.Tap("BindIdSure");
    EXPECT_FALSE(client.IsShown("bindbtn"));
    EXPECT_EQ(Stored("kelwanid"), "13712345678");
    EXPECT_EQ(StoredPassword(), "hunter22");
    EXPECT_FALSE(client.Device().keys.HasKey("kelwanpsw"));

    // A refusal keeps the client at the login panel, while the request itself shows that the login
    // now goes by the account and no longer by the guest id.
    server.Once("idlogin", Reply().Status(10).Pstr("维护中"));
    client.Tap("OnClickLogin");
    EXPECT_TRUE(client.Shows("维护中"));
    EXPECT_THAT(client.Sent(),
                ElementsAre("bindid,13712345678,hunter22," + guest + ",ad1.4", "idlogin,13712345678,hunter22,ad1.4"));
    EXPECT_THAT(log.Text(), Not(HasSubstr("hunter22")));
}

TEST_F(Start, AnAccountLoginIsRememberedUntilTheLogOut) {
    const sandbox::Login login = sandbox::Server::SampleLogin();
    client.Device().keys.SetInt("kaichang", 1);
    client.Launch();
    client.Tap("OnClickStartGame");
    client.Tap("ChangeId");
    LogInByAccount(login.account, "wrong-password");
    // A refused login clears the password field and stores nothing; the account is kept only once
    // the server has accepted it.
    EXPECT_EQ(client.Text("loginpswinput"), "");
    EXPECT_EQ(Stored("kelwanid"), "");

    LogInByAccount(login.account, login.password);
    EXPECT_TRUE(InGame());
    // Joining the three values checks them in one comparison, and after the log out an empty
    // result means that each of them is gone.
    EXPECT_EQ(Stored("kelwanuuid") + Stored("kelwanid") + StoredPassword(),
              login.guestId + login.account + login.password);

    client.Game().session.LoginOut();
    client.Wait(0.1);
    EXPECT_TRUE(client.IsShown("getslistbtn"));
    EXPECT_EQ(Stored("kelwanuuid") + Stored("kelwanid") + StoredPassword(), "");
}

TEST_F(Start, AStoredAccountWithoutItsPasswordOpensTheAccountPanel) {
    const sandbox::Login login = ReturnAs(Player());
    client.Device().credentials.Set("kelwanpsw", "");
    client.Tap("OnClickLogin");
    EXPECT_EQ(client.Text("loginidinput"), login.account);
    EXPECT_THAT(client.Sent(), IsEmpty());
}

TEST_F(Start, TheGuestWarningAlwaysClosesAndSendsAgainOnlyAfterAFailure) {
    ReturnAs(Player::Guest());
    // Prepared replies are used in order: first one that cannot be decoded, then a readable
    // refusal.
    server.Once("login", Reply::RawText("short"));
    server.Once("login", Reply().Status(10).Pstr("维护中"));
    // The numbers are the logins sent per round. The undecodable reply leads to another login in
    // the second round; after the readable refusal the third round sends none, yet the warning
    // still closes.
    for (const int logins : {1, 1, 0}) {
        client.Tap("OnClickLogin");
        client.Tap("changetip");
        EXPECT_FALSE(client.IsShown("changetip"));
        EXPECT_THAT(client.Sent(), Contains(StartsWith("login,")).Times(logins));
    }
    EXPECT_TRUE(client.Shows(kRetryTip));
}

TEST_F(Start, AnUnansweredErrorReportDoesNotSwallowTheRetry) {
    ReturnAs(Player());
    server.Once("idlogin", Reply::RawText("short"));
    // The undecodable login makes the client send a report, which stays unanswered. The report
    // must not hold the gate, or the second tap would send nothing.
    server.Once("errorinfo", Reply::Silence());
    client.Tap("OnClickLogin");
    EXPECT_THAT(client.Sent(), ElementsAre(StartsWith("idlogin,"), StartsWith("errorinfo,Action 1999 decode")));

    client.Tap("OnClickLogin");
    EXPECT_TRUE(InGame());
}

TEST_F(Start, AFailedErrorReportLeavesTheGateToTheLoginThatWaits) {
    ReturnAs(Player());
    server.Once("idlogin", Reply::RawText("short"));
    server.Once("errorinfo", Reply::Silence());
    server.Once("idlogin", Reply::Silence());
    client.Tap("OnClickLogin");
    // Counted from the first tap, the report leaves at about 0 and the second login at 50 seconds.
    // At 95 the report has timed out, while the login has waited only 45. At 145 the login has
    // waited 95 and timed out too, so the last tap gets through.
    client.Wait(50);
    client.Tap("OnClickLogin");
    EXPECT_THAT(client.Sent(), ElementsAre(StartsWith("idlogin,"), StartsWith("errorinfo,"), StartsWith("idlogin,")));

    client.Wait(45);
    ASSERT_EQ(server.Unanswered(), 2);
    client.Tap("OnClickLogin");
    EXPECT_THAT(client.Sent(), IsEmpty()) << "the error report has timed out, the login has not";
    EXPECT_TRUE(client.Game().start.issending);

    client.Wait(50);
    client.Tap("OnClickLogin");
    EXPECT_TRUE(InGame());
}

/// Keeps the sandbox from answering these commands, the next of each word in the order given, until the test lets each
/// go. The sandbox answers in order, so what came after a held command waits too; meanwhile the test must not call it.
class HeldAnswers {
public:
    HeldAnswers(sandbox::Server& server, std::initializer_list<std::string> words)
        : server_(server), holds_(std::make_shared<std::vector<Hold>>(words.size())) {
        std::size_t index = 0;
        for (const std::string& word : words) (*holds_)[index++].word = word;
        // The server calls a copy of the hook, so what it counts lives apart.
        server.SetHook(
            [holds = holds_, next = std::make_shared<std::size_t>(0)](const sandbox::Command& command, Reply&) {
                // Holds are used strictly in order. A command that is not the next awaited word
                // passes straight through, as does everything once the holds are used up.
                if (*next == holds->size() || (*holds)[*next].word != command.Word()) return;
                Hold& hold = (*holds)[(*next)++];
                // Signals first and blocks afterwards; the other way round, AwaitHeld could not
                // see the command until it had been let go.
                hold.reached.set_value();
                hold.letGo.get_future().wait();
            });
    }
    // Lets every hold go before the hook is removed, so that a test which ends early at a failed
    // assertion does not leave the server waiting.
    ~HeldAnswers() {
        for (std::size_t index = 0; index < holds_->size(); ++index) LetGo(index);
        server_.SetHook(nullptr);
    }

    /// Whether the server has that command, and holds its answer, within a few seconds.
    [[nodiscard]] bool AwaitHeld(std::size_t index) {
        // A promise hands out its future only once, so this may be called a single time for each
        // index.
        return holds_->at(index).reached.get_future().wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    }
    void LetGo(std::size_t index) {
        Hold& hold = holds_->at(index);
        // Setting a promise twice throws. The flag allows a repeated call, which the destructor
        // makes for holds the test has already let go.
        if (!std::exchange(hold.released, true)) hold.letGo.set_value();
    }

private:
    struct Hold {
        std::string word;
        std::promise<void> reached, letGo;
        bool released = false;
    };

    sandbox::Server& server_;
    // Shared with the hook, so a call that is still finishing on the server keeps the holds alive
    // after this object is gone.
    std::shared_ptr<std::vector<Hold>> holds_;
};

TEST_F(Start, AnAnsweredErrorReportLeavesTheGateToTheLoginThatWaits) {
    ReturnAs(Player());
    server.Once("idlogin", Reply().Status(10).Pstr("密码错误"));
    const net::Net& net = client.Driver().App().Net();
    const auto deliver = [&] { ASSERT_TRUE(client.Driver().Deliver(std::chrono::seconds(5))); };
    HeldAnswers held(server, {"idlogin", "errorinfo", "idlogin"});

    // Taps without waiting for the reply, which is held. The steps then run in a fixed order:
    // first login held, report sent, first login answered, second login sent, report answered.
    client.TapOnly("OnClickLogin");
    ASSERT_TRUE(held.AwaitHeld(0)) << "the first login never reached the server";
    // Sends the report by hand while the first login is still open, so that two requests are under
    // way together.
    ASSERT_TRUE(client.Game().start.SetAction1999("errorinfo", "Action 2000 decode package error:short"));
    held.LetGo(0);
    deliver();
    ASSERT_TRUE(client.Shows("密码错误"));
    // Each request comes to the server alone, so that each answer leaves before the next is held.
    ASSERT_TRUE(held.AwaitHeld(1)) << "the error report never reached the server";
    // The refusal has opened the gate, so this login goes out and shuts it again while the report
    // is still held.
    client.TapOnly("OnClickLogin");
    held.LetGo(1);
    deliver();
    EXPECT_TRUE(client.Game().start.issending) << "the report's reply has come, the login's has not";
    // The gate belongs to the second login, so this tap adds nothing: one request stays in flight,
    // and the end counts two logins, not three.
    client.TapOnly("OnClickLogin");
    EXPECT_EQ(net.RequestsInFlight(), 1);

    held.LetGo(2);
    client.Settle();
    EXPECT_TRUE(InGame());
    EXPECT_THAT(client.Sent(), Contains(StartsWith("idlogin,")).Times(2));
}

TEST_F(Start, AFrozenAccountLearnsHowLongItMustWait) {
    ReturnAs(Player());
    // The server sends the end of the freeze in seconds, not the time left. It lies 86400 + 7200 +
    // 180 + 4 = 93784 seconds ahead of the device's clock, which reads as 1 day, 2 hours, 3
    // minutes and 4 seconds.
    const std::int64_t until = client.Device().clock.NowMillis() / 1000 + 86400 + 2 * 3600 + 3 * 60 + 4;
    server.Once("idlogin", Reply().Status(110).Pstr(std::to_string(until)));
    client.Tap("OnClickLogin");
    EXPECT_EQ(client.Text("tip"), "你的帐号已被冻结，将于1天2时3分4秒后解除冻结");
}

TEST_F(Start, AServerWithAnUnusableAddressLeavesNoGateShut) {
    client.ExpectErrors();
    // The address lacks the host and port form of the others, so asking it for the list fails
    // within 0.1 seconds instead of running into a timeout. The gate must be open again by then.
    server.Once("getnowserver", Reply().Pstr("1,一区,nowhere,流畅"));
    client.Launch();
    client.Tap("getslistbtn");
    client.Wait(0.1);
    EXPECT_TRUE(client.Shows(kRetryTip));
    EXPECT_FALSE(client.Game().start.issending);
}

TEST_F(Start, AnInitThatFailsLeadsThroughTheDisconnectTipBackToTheStart) {
    ReturnAs(Player());
    // An error status, a text with too few parts and no answer at all have to end in the same tip.
    // Each round starts from the start page that the one before returned to.
    for (const Reply& reply : {Reply().Status(404), Reply().Pstr("too,short"), Reply::Silence()}) {
        server.Once("init", reply);
        client.LogIn();
        // The limit is meant for the silent case, where only a timeout brings the tip.
        client.WaitUntilShown("DiaoxianTip", 92);
        client.Tap("DiaoxianTip");
        EXPECT_TRUE(client.IsShown("startgame"));
    }
    client.LogIn();
    EXPECT_TRUE(InGame());
}

TEST_F(Start, AnInitEntersWithoutItsOptionalPartsAndFailsOnlyOnWhatCannotBeRead) {
    // "{0}" is the player's id and "{1}" the server's clock, as the server would send them.
    struct Case {
        const char* identity;
        bool enters;
        bool told;  // of the gold gained while away
    };
    std::string identity;
    // The hook holds identity by reference, so each case must assign it before its launch. It
    // keeps the real id and clock from the server's reply and puts them into the case's pattern.
    server.SetHook([&](const sandbox::Command& command, Reply& reply) {
        if (command.Word() != "init") return;
        const Fields sent(reply.Get("pstr3"), '|');
        // The pattern is known only at run time, and fmt::runtime lifts the compile-time check. A
        // pattern may leave out "{1}".
        const std::string changed = fmt::format(fmt::runtime(identity), sent.View(0), sent.View(1));
        reply.Pstr(3, changed);
    });
    client.Remember(Player());
    // A missing clock or gold part still lets the player in, and "0_150" is one value short, so no
    // gold is told. A clock that is a word, or that ten added zeros make too large, stops the
    // entry even with a complete gold part.
    for (const auto& [text, enters, told] :
         {Case{"{0}|{1}", true, false}, Case{"{0}|{1}|", true, false}, Case{"{0}", true, false},
          Case{"{0}|{1}|0_150", true, false}, Case{"{0}|{1}|0_150_0", true, true},
          Case{"{0}|soon|0_150_0", false, false}, Case{"{0}|{1}0000000000|0_150_0", false, false}}) {
        identity = text;
        client.Launch();
        client.LogIn();
        client.Settle();
        EXPECT_EQ(InGame(), enters) << text;
        EXPECT_EQ(client.IsShown("text:正在进入游戏……"), !enters) << text;
        EXPECT_EQ(client.IsShown("DiaoxianTip"), !enters) << text;
        // A failed entry is reported exactly once, and a successful one not at all.
        EXPECT_THAT(client.Sent(), Contains(StartsWith("errorinfo,")).Times(enters ? 0 : 1)) << text;
        EXPECT_EQ(client.ShowsPart("获得金币x"), told) << text;
    }
}

TEST_F(Start, ALostConnectionWaitsForATapExceptAtTheLoginPanel) {
    ReturnAs(Player());
    // At the login panel the client starts over by itself and asks for its server at once, with no
    // tip to tap.
    client.DropConnection();
    EXPECT_FALSE(client.IsShown("DiaoxianTip"));
    EXPECT_THAT(client.Sent(), ElementsAre("getnowserver,1,ad1.4"));

    client.LogIn();
    client.DropConnection();
    client.Tap("DiaoxianTip");
    client.LogIn();
    EXPECT_TRUE(InGame());
}

TEST(InputRules, RefuseAccountsInTheirFixedOrder) {
    const std::string account = "12345678901";
    // Each pair breaks more than one rule, so the message shows which comes first: the comma
    // before the lengths, then the account's length before the password's.
    EXPECT_EQ(core::AccountProblem("1", "a,"), "不能含有,");
    EXPECT_EQ(core::AccountProblem("1234567890", "1"), "帐号长度需要是11位");
    EXPECT_EQ(core::AccountProblem(account, std::string(17, 'a')), "密码长度不符");
    EXPECT_EQ(core::AccountProblem(account, std::string(16, 'a')), std::nullopt);
    // Length is counted in characters: these six take 18 bytes in UTF-8 and would exceed the limit
    // of 16 if bytes were counted.
    EXPECT_EQ(core::AccountProblem(account, "六个汉字密码"), std::nullopt);
}

TEST(InputRules, RefuseRoleNamesButNoneOfTheRandomOnes) {
    // Six characters with an x in front: the length is judged before the forbidden letter, and in
    // the next name that letter before the underscore.
    EXPECT_EQ(core::RoleNameProblem("x二三四五六"), "不能超过5个字");
    EXPECT_EQ(core::RoleNameProblem("X_"), "不能含有X,x");
    // The first two code points lie one outside either end of the accepted range, whose ends are
    // checked below. The last is a lone lead byte, cut off from its character, which must be
    // refused too.
    for (const char* name : {"a b", "\u9FA6", "\u4DFF", "é", "\xE4"}) EXPECT_FALSE(core::IsHanzi(name)) << name;
    EXPECT_TRUE(core::IsHanzi("\u4E00\u9FA5Az09"));

    // The fixed seed makes the 5000 draws the same in each run, so a name that breaks a rule can
    // be found again.
    platform::SeededRandom random(1);
    for (int draw = 0; draw < 5000; ++draw) {
        const std::string name = core::GetSuijiName(random);
        ASSERT_EQ(core::RoleNameProblem(name), std::nullopt) << name;
        ASSERT_THAT(Utf16Length(name), AllOf(Ge(2), Le(4))) << name;
    }
}

}  // namespace
}  // namespace kw::test
