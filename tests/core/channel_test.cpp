/*
 * Tests the channel that sends commands and handles replies. An ordinary command shuts the gate
 * isSending until its reply or failure, while polls and bare words pass without touching it. A
 * reply first applies its data blocks, then runs the handlers for its word, and then the gate
 * opens. The tests script the sandbox server's answers, including silence and broken text, and
 * check what is sent, shown and left in the state. The last test covers the warnings about full
 * bags that a reply can bring up.
 */
#include <gmock/gmock.h>

#include "base/lookup.h"
#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/session.h"
#include "core/start/kw_start_manager.h"
#include "core/state/kw_manager.h"
#include "support/client.h"
#include "support/log_text.h"
#include "ui/scene.h"

namespace kw::test {
namespace {

using sandbox::Reply;
using namespace testing;

constexpr const char* kRetryTip = "网络异常，请重试";
// A polling word that no screen sends or handles.
constexpr const char* kPoll = "sendcaozuojilu";

// Builds a block of equal item records, so the count alone decides how full the map bag is.
std::string MapItems(int count) { return Join(std::vector<std::string>(count, "1_1_草药_说明_0_0_0_1"), "|"); }

class Channel : public Test {
protected:
    // Must stay the first member: the two references below are taken from it.
    Client client = Enter();
    core::KWGameManager& channel = client.Game().channel;
    sandbox::Server& server = client.Server();
};

TEST_F(Channel, LetsOneOrdinaryCommandFlyWhilePollsAndBareWordsPass) {
    // No answer comes, so the gate stays shut for the rest of the test.
    server.Once("first", Reply::Silence());
    EXPECT_TRUE(client.Send("first"));
    EXPECT_FALSE(client.Send("second", "1"));
    EXPECT_TRUE(client.Send(kPoll, "a,b"));
    EXPECT_TRUE(channel.isSending) << "a poll's reply leaves the gate shut";

    // Sent as a bare word, without the comma that Send puts after a word, and not held back by the
    // gate.
    channel.GetJianghun();
    client.Settle();
    EXPECT_THAT(client.Sent(), ElementsAre("first,", "sendcaozuojilu,a,b", "getjianghun"));
}

TEST_F(Channel, AppliesBlocksThenRunsHandlersInOrderThenOpensTheGate) {
    std::vector<std::string> seen;
    // Handles both words and notes the gate and the item count as they are during the call. The
    // expected text shows the item already stored and the gate still shut.
    channel.OnReply({"probe", "other"}, [&](const core::Reply& reply) {
        seen.push_back(fmt::format("{} {} {} {}", reply.actionstatus, reply.pstr6, static_cast<bool>(channel.isSending),
                                   client.Game().state.GetDaojuNumByName("草药")));
    });
    // A second handler for the same word; it runs after the first, in the order of registration.
    channel.OnReply("probe", [&](const core::Reply& reply) { seen.push_back(reply.pstr); });
    server.Once("probe", Reply().Status(7).Pstr("one").Pstr(6, "six").Block("userdaoju", MapItems(1)));

    client.Send("probe");
    EXPECT_THAT(seen, ElementsAre("7 six true 1", "one"));
    EXPECT_FALSE(channel.isSending);
}

// The reply's testpa is the word it carries, set here to differ from the command it answers.
// Handlers go by that word, the gate by the command.
TEST_F(Channel, WhatAReplyOpensFollowsItsCommandNotTheWordItCarries) {
    // An ordinary command answered under a polling word opens the gate for the next.
    server.Once("getmail", Reply().Set("testpa", "teamwaiting"));
    ASSERT_TRUE(client.Send("getmail"));
    EXPECT_FALSE(channel.isSending);

    // A command whose handler opens the gate, answered under another word, runs no such handler: the reply opens it.
    server.Once("chuzheng", Reply().Set("testpa", "getmail"));
    ASSERT_TRUE(client.Send("chuzheng"));
    EXPECT_FALSE(channel.isSending);

    // A poll answered under an ordinary word leaves the gate to the command in flight.
    server.Once("first", Reply::Silence());
    server.Once(kPoll, Reply().Set("testpa", "getmail"));
    ASSERT_TRUE(client.Send("first"));
    client.Send(kPoll);
    EXPECT_TRUE(channel.isSending);
    EXPECT_FALSE(client.Send("second"));
    EXPECT_THAT(client.Sent(), ElementsAre("getmail,", "chuzheng,", "first,", "sendcaozuojilu,"));
}

TEST_F(Channel, OnlyTheCommandThatClosedTheGateOpensIt) {
    // A handler that asks the next question at once: the question holds the gate until its own reply.
    channel.OnReply("probe", [&](const core::Reply&) {
        channel.ReleaseGate();
        channel.SetAction2000("next");
    });
    // Records the gate at the moment the second reply is handled. It would read false if the end
    // of the first reply opened a gate that the second command had shut.
    std::vector<bool> closedAtNext;
    channel.OnReply("next", [&](const core::Reply&) { closedAtNext.push_back(static_cast<bool>(channel.isSending)); });
    client.Send("probe");
    EXPECT_THAT(client.Sent(), ElementsAre("probe,", "next,"));
    EXPECT_THAT(closedAtNext, ElementsAre(true));
    EXPECT_FALSE(channel.isSending);

    // A bare word's reply, and a poll's handler that would open the gate, leave it to the command in flight.
    channel.OnReply(kPoll, [&](const core::Reply&) { channel.ReleaseGate(); });
    server.Once("first", Reply::Silence());
    client.Send("first");
    channel.GetMoney();
    client.Send(kPoll);
    EXPECT_TRUE(channel.isSending);
    EXPECT_FALSE(client.Send("second"));
    EXPECT_THAT(client.Sent(), ElementsAre("first,", "getmoney", "sendcaozuojilu,"));
}

TEST_F(Channel, SendsWaitingCommandsOneAtATime) {
    channel.SetAction2000("first");
    // Both are queued behind the first command, and each leaves only when the one before it is
    // answered.
    channel.SendWhenOpen("second", "2");
    channel.SendWhenOpen("third");
    client.Settle();
    EXPECT_THAT(client.Sent(), ElementsAre("first,", "second,2", "third,"));
}

TEST_F(Channel, EveryKindOfFailureReopensTheGateAndTellsThePlayer) {
    struct Case {
        Reply reply;
        double seconds;
        int reports;
    };
    client.ExpectErrors();
    int failures = 0;
    channel.OnFailure("probe", [&] { ++failures; });
    // Fails on a text that is no number. The case with the broken block sends 1, so there the
    // block alone causes the failure.
    channel.OnReply("probe", [](const core::Reply& reply) { ParseInt(reply.pstr); });

    // The cases are an error status, text too short to be a reply, a failing handler, an
    // unreadable block and no answer within 91 seconds. The first is not reported to the server;
    // the others send one errorinfo each.
    for (const auto& [reply, seconds, reports] :
         {Case{Reply::HeadStatus(10001), 0, 0}, Case{Reply::RawText("short"), 0, 1}, Case{Reply().Pstr("x"), 0, 1},
          Case{Reply().Pstr("1").Block("userwujiang", "broken"), 0, 1}, Case{Reply::Silence(), 91, 1}}) {
        server.Once("probe", reply);
        ASSERT_TRUE(client.Send("probe"));
        client.Wait(seconds);
        EXPECT_FALSE(channel.isSending);
        EXPECT_TRUE(client.Shows(kRetryTip));
        // Reads the counter and resets it, so each case must call the failure handler exactly
        // once.
        EXPECT_EQ(std::exchange(failures, 0), 1);
        EXPECT_THAT(client.Sent(), Contains(StartsWith("errorinfo,Action 2000")).Times(reports));
        EXPECT_FALSE(client.Game().start.issending);
        // Gives the retry tip time to go, so the next case cannot pass on the old one.
        client.Wait(3);
    }
}

TEST_F(Channel, AFailedPollIsQuietAndLeavesTheGateAlone) {
    int failures = 0;
    channel.OnFailure(kPoll, [&] { ++failures; });
    server.Once("first", Reply::Silence());
    server.Once(kPoll, Reply::RawText("short"));

    client.Send("first");
    client.Send(kPoll);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(channel.isSending);
    EXPECT_FALSE(client.Shows(kRetryTip));
}

TEST_F(Channel, ALateFailureLeavesTheGateOfALaterCommandShut) {
    server.Always("lost", Reply::Silence());
    client.Send("lost");
    client.Wait(50);
    // Opens the gate at 50 seconds, before the first command times out, so the second can shut it
    // again. The first one's failure must then leave that gate alone.
    channel.ReleaseGate();
    client.Send("lost");

    client.WaitUntil([&] { return client.Shows(kRetryTip); });
    EXPECT_TRUE(channel.isSending);
}

TEST_F(Channel, ALostLoginShowsTheDisconnectTipAndNothingElse) {
    // Status 404 means the login is lost. Handling ends there: the block is not applied and the
    // gate stays shut, so no ordinary command follows.
    server.Once("probe", Reply().Status(404).Block("userdaoju", MapItems(1)));
    client.Send("probe");
    EXPECT_TRUE(client.IsShown("DiaoxianTip"));
    EXPECT_TRUE(channel.isSending);
    EXPECT_FALSE(client.Game().state.HasTheDaoju("草药"));
}

TEST_F(Channel, DropsAReplyThatArrivesAfterAReload) {
    server.Once("probe", Reply().Status(404));
    // Sends the command and reloads in the same callback, so the reply cannot arrive in between.
    // Its 404 would bring up the disconnect tip if it were still handled.
    client.Game().scene.Root().After(0, [&] {
        channel.SetAction2000("probe");
        client.Game().session.BackMain();
    });
    client.Wait(0.1);
    EXPECT_THAT(client.Sent(), ElementsAre("probe,", "getnowserver,1,ad1.4"));
    EXPECT_TRUE(client.IsShown("startgame"));
    EXPECT_FALSE(client.IsShown("DiaoxianTip"));
}

TEST_F(Channel, KeepsGiftCodesOutOfTheLog) {
    // Must exist before the commands are sent in order to catch their log lines.
    const LogText log;
    client.Send("duihuanma", "GOLDEN-TICKET");
    client.Send("probe", "plain");
    EXPECT_THAT(log.Text(), AllOf(HasSubstr("duihuanma"), HasSubstr("probe,plain"), Not(HasSubstr("GOLDEN"))));
}

TEST(Capacity, WarnsOfBagsThatAreNearlyFull) {
    const std::string souls = "建议清理将魂背包，超过2000个将魂将无法再获得将魂！";
    const std::string generals = "建议清理武将，超过400个武将将无法再获得武将！";
    const std::string items = "建议清理地图道具，超过80个无法获得地图道具";
    struct Case {
        const char* word;
        int souls, generals, mapItems;
        std::vector<std::string> centre, floating;
        std::string modal;
    };
    // Warnings start at 1900 souls, 380 generals and 79 map items; at 2000, 400 and 80 a window
    // says that nothing more can be gained. The last case fills all three bags under another word
    // and gets only the messages about items.
    for (const Case& bag :
         {Case{"probe", 1899, 379, 78, {}, {}, ""}, Case{"probe", 1900, 380, 78, {}, {souls, generals}, ""},
          Case{"probe", 1, 1, 79, {items}, {}, ""},
          Case{"probe", 2000, 1, 1, {}, {souls}, "已经无法获得将魂，请清理背包!"},
          Case{"probe", 1, 400, 1, {}, {generals}, "已经无法获得武将，请清理!"},
          Case{"probing", 2000, 400, 80, {items}, {}, "已经无法获得地图道具"}}) {
        Client client = Enter();
        core::KWManager& state = client.Game().state;
        // Fills the bags with copies of the first entry, so the starting player must own at least
        // one soul and one general. The bag check reads these sizes when the reply arrives.
        state.jianghuns.resize(bag.souls, state.jianghuns.front());
        state.wujiangs.resize(bag.generals, state.wujiangs.front());
        client.Server().Once(bag.word, Reply().Block("userdaoju", MapItems(bag.mapItems)));
        client.Send(bag.word);

        // The floating tips rise one a frame; the centre ones wait their turn.
        std::vector<std::string> centre = client.QueuedTips();
        // Soul and general warnings may still be in the queue, so they are taken out before the
        // centre tips are compared.
        std::erase_if(centre, [&](const std::string& tip) { return IsOneOf(tip, souls, generals); });
        EXPECT_EQ(centre, bag.centre) << bag.souls;
        EXPECT_EQ(client.IsShown("tipInter") ? client.Text("tip") : "", bag.modal);
        client.Wait(0.2);
        EXPECT_EQ(client.IsShown("centershow2"), !bag.centre.empty()) << bag.souls;
        for (const std::string& tip : {souls, generals}) EXPECT_EQ(client.Shows(tip), IsIn(tip, bag.floating)) << tip;
    }
}

}  // namespace
}  // namespace kw::test
