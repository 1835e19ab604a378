/*
 * Tests the socket side of the network layer against a loopback server: requests and heartbeats,
 * matching replies to requests, pushes, failures, time-outs, reconnecting and shutting down.
 * Network work goes on beside the test, while answers, failures and losses reach the client when
 * its frames run, one delivery to a frame. Tests therefore write first and then run frames or wait
 * for a loss. Message ids are shared by requests and heartbeats: the first request has 1, the
 * connection's heartbeat takes 2 and the next request gets 3. Most time limits use the client's
 * manual clock, and waits on the network use real time.
 */
#include <thread>

#include "base/numbers.h"
#include "base/text.h"

#include "net/client.h"
#include "net/exchange.h"
#include "net/game_action.h"
#include "net/gzip.h"
#include "net/socket_connect.h"
#include "net/tcp_socket.h"

namespace kw::net {
namespace {

using namespace std::chrono_literals;

/// A client whose first request, with message id 1, has reached the server.
struct Socket : testing::Test {
    Peer Connect() {
        client.Send();
        return server.Accept();
    }

    // Takes the first request off the connection, so that a test's own ReadFrame starts with what
    // it sent itself.
    void SetUp() override { ASSERT_THAT(peer.ReadFrame(), StartsWith("?d=MsgId%3d1%26")); }

    // The order counts: the log outlives the client, and peer comes last because Connect uses both
    // client and server.
    LogText log;
    Listener server;
    Client client{server.Address()};
    Peer peer = Connect();
};

TEST(Connection, SendsExactRequestsAndRepeatsOneHeartbeat) {
    Listener server;
    // The short interval lets two heartbeats arrive within the test.
    Client client(server.Address(), {.HearInterval = 150ms});
    client.Send("getnowserver,0,ad1.4");
    Peer peer = server.Accept();
    std::vector<Bytes> frames{peer.ReadFrame(), peer.ReadFrame(), peer.ReadFrame()};
    const Bytes first =
        "?d=MsgId%3d1%26Sid%3d%26Uid%3d0%26St%3d%26actionId%3d1999%26testpa%3dgetnowserver%252c0%252cad1.4"
        "%26sign%3d8c1305d18e53f05b44b9a01f9ab3a661";
    const auto heartbeat = StartsWith("?d=MsgId%3d2%26Sid%3d%26Uid%3d0%26St%3d%26actionId%3d1%26sign%3d");
    // The heartbeat may overtake the request, so the order is left open. Both heartbeats carry id
    // 2, because one package is built and sent again.
    ASSERT_THAT(frames, testing::UnorderedElementsAre(first, heartbeat, heartbeat));

    client.Send();
    // More heartbeats may come first and are skipped. The request has id 3, as repeating a
    // heartbeat uses up no id.
    Bytes next = peer.ReadFrame();
    while (testing::Value(next, heartbeat)) next = peer.ReadFrame();
    EXPECT_THAT(next, StartsWith("?d=MsgId%3d3%26"));
}

TEST_F(Socket, ReadsAGzipReplyThatArrivesByteByByte) {
    // The count and the body both arrive in pieces, so the client has to keep what it has between
    // reads.
    for (const char byte : Counted(Gzip(Answer(1, "曹操")))) {
        peer.Write({&byte, 1});
        std::this_thread::sleep_for(200us);
    }
    client.Settle();
    EXPECT_THAT(client.answers, ElementsAre("曹操"));
    EXPECT_THAT(client.failures, IsEmpty());
}

TEST_F(Socket, MatchesRepliesByIdAndDeliversOneAFrame) {
    client.Send(1999, {}, [&](const ActionResult& result) {
        client.answers.push_back("second got " + result.Get<std::string>("pstr"));
    });
    // Two frames in one write, the later request's first. A status of 9999 is still delivered as
    // an answer; 10000 would not be.
    peer.Write(Counted(Answer(3, "b", 9999)) + Counted(Answer(1, "a")));
    // Closing with this request unread could reset the connection and lose the replies on their
    // way.
    peer.ReadFrame();
    peer.Close();
    while (client.net.IsConnected()) std::this_thread::yield();

    // Both replies are in by now, so a single Update giving one answer shows the limit of one a
    // frame.
    client.net.Update();
    EXPECT_THAT(client.answers, ElementsAre("second got b"));
    EXPECT_EQ(client.net.RequestsInFlight(), 1);
    client.net.Update();
    EXPECT_THAT(client.answers, ElementsAre("second got b", "a"));
}

TEST_F(Socket, SurvivesPushesAndBrokenFrames) {
    const Bytes brokenGzip = Gzip(Answer(1, "x")).substr(0, 12);
    // An empty frame, a negative count, a frame too short for a head, a broken gzip stream and a
    // head without its fields. The connection has to survive them, as the zero losses below show.
    peer.Write(Int(0) + Int(-5) + Counted("ab") + Counted(brokenGzip) + Counted(Int(8) + Int(0)));
    peer.WriteFrame(Answer(1, "once"));
    // The push for action 2000 comes last and is the one that brings a report, so waiting for a
    // report lets the frames before it be handled. The second reply to id 1 finds its request
    // already answered.
    for (const Bytes& push :
         {Answer(1, "twice"), Reply(2, 1, ""), Bytes("no head"), Reply(0, 1999, ""), Reply(0, 2000, "")}) {
        peer.WriteFrame(push);
    }
    while (client.reports.empty()) client.Frame();

    EXPECT_THAT(client.answers, ElementsAre("once"));
    EXPECT_THAT(client.reports, ElementsAre(StartsWith("Action 2000 decode package error:")));
    EXPECT_THAT(log.Text(), HasSubstr("Not found 0 of GameAction object."));
    EXPECT_THAT(log.Text(), Not(HasSubstr("Not found 1 ")));
    EXPECT_EQ(client.losses, 0);
}

TEST_F(Socket, HandsPushesToARegisteredHandlerUntilItIsRemoved) {
    int pushes = 0;
    const auto handler = client.net.actions.Create(1999);
    handler->AddCallback([&](const ActionResult&) { ++pushes; });
    client.net.PushActionPool(1999, handler);
    for (int push = 0; push < 3; ++push) {
        // Removed before the third push, so the handler counts two.
        if (push == 2) client.net.RemoveActionPool(1999);
        peer.WriteFrame(Answer(0, "news"));
        client.Frame();
    }
    EXPECT_EQ(pushes, 2);
    EXPECT_THAT(client.answers, IsEmpty());
}

TEST_F(Socket, TellsTheSenderOfEachKindOfFailure) {
    client.Send();
    client.Send(1999, {}, [](const ActionResult&) { throw std::runtime_error("oops"); });
    client.Send();
    // The replies go to ids 1, 3, 4 and 5, as 2 went to the heartbeat. Each fails at a later
    // stage: its status, its body, and the callback that throws after a good decode.
    peer.WriteFrame(Answer(1, "refused", 10000));
    peer.WriteFrame(Reply(3, 1999, Counted("too\nshort")));
    peer.WriteFrame(Answer(4, "good"));
    for (int frame = 0; frame < 3; ++frame) client.Frame();
    // Set after the first three replies are through, since it turns away whatever comes next. That
    // counts as a decode failure but adds no report.
    client.net.CommonCallback = [](NetReader*) { return false; };
    peer.WriteFrame(Answer(5, "turned away"));
    client.Settle();

    EXPECT_THAT(client.answers, IsEmpty());
    EXPECT_THAT(client.failures, ElementsAre(Kind::Status, Kind::Decode, Kind::Callback, Kind::Decode));
    EXPECT_THAT(client.netErrors, ElementsAre("1999-why"));
    EXPECT_THAT(client.reports, ElementsAre(StartsWith("Action 1999 decode package error:"),
                                            "Action 1999 callback process error:oops"));
}

TEST_F(Socket, TimesOutOneRequestAFrameAfterNinetySeconds) {
    client.Send();
    // Exactly 90 seconds is still in time; the 2 ms added below take both requests over the limit.
    client.clock.Advance(90);
    EXPECT_FALSE(client.net.WaitForDelivery(5ms));
    client.net.Update();
    EXPECT_THAT(client.failures, IsEmpty());

    client.clock.Advance(0.002);
    client.Frame();
    EXPECT_THAT(client.failures, ElementsAre(Kind::TimeOut));
    // Both requests ran out together, but each frame gives up just one.
    client.Frame();
    EXPECT_THAT(client.failures, ElementsAre(Kind::TimeOut, Kind::TimeOut));
    EXPECT_EQ(client.reports.size(), 2u);
}

TEST_F(Socket, ReopensAfterACloseInMidFrame) {
    // Ten bytes of a frame that never ends. They must not be joined to what the next connection
    // brings.
    peer.Write(Counted(Answer(1, "lost")).substr(0, 10));
    peer.Close();
    client.AwaitLoss();
    // Losing the connection does not fail the request, which stays in flight until its time-out.
    EXPECT_EQ(client.net.RequestsInFlight(), 1);

    client.Send();
    Peer again = server.Accept();
    EXPECT_THAT(again.ReadFrame(), StartsWith("?d=MsgId%3d3%26"));
    client.Send();
    // The new connection's heartbeat took id 4.
    EXPECT_THAT(again.ReadFrame(), StartsWith("?d=MsgId%3d5%26"));
    again.WriteFrame(Answer(3, "back"));
    client.Frame();
    EXPECT_THAT(client.answers, ElementsAre("back"));
    EXPECT_EQ(client.losses, 1);
}

TEST(Connection, OutlivesWritesToAClosedSocket) {
    Listener server;
    Waker waker;
    const auto socket = TcpSocket::Connect("127.0.0.1", server.Port(), "", After(kPatience), waker);
    socket->Shutdown();
    // Has to end in an exception; an unguarded write would raise SIGPIPE and end the program.
    EXPECT_THROW(socket->Send("late", After(kPatience), waker), std::runtime_error);
}

TEST_F(Socket, MovesToAnotherPortOrHost) {
    Listener samePlace;
    // Changing the address does nothing to the connection yet. The next Send closes the old one
    // and opens another.
    client.writer.SetUrl(samePlace.Address());
    client.Send();
    EXPECT_TRUE(peer.SeesClose());
    Peer second = samePlace.Accept();
    EXPECT_THAT(second.ReadFrame(), StartsWith("?d=MsgId%3d3%26"));
    second.WriteFrame(Answer(3, "another port"));
    client.Settle();

    Listener elsewhere;
    // The host's name alone counts as a different place, even though it leads to the same machine.
    client.writer.SetUrl(fmt::format("localhost:{}", elsewhere.Port()));
    client.Send();
    EXPECT_TRUE(second.SeesClose());
    Peer third = elsewhere.Accept();
    EXPECT_THAT(third.ReadFrame(), StartsWith("?d=MsgId%3d5%26"));
    third.WriteFrame(Answer(5, "another host"));
    client.Settle();

    EXPECT_THAT(client.answers, ElementsAre("another port", "another host"));
    // The first request was left with the first server.
    EXPECT_THAT(client.failures, ElementsAre(Kind::Send));
    // A connection that the client gives up by moving is not reported as lost.
    EXPECT_EQ(client.losses, 0);
}

TEST_F(Socket, ForgetsDroppedRequestsButKeepsTheConnection) {
    client.Send();
    peer.WriteFrame(Answer(1, "queued"));
    // Makes sure the reply is waiting in the queue, so that the drop has to discard it along with
    // the two requests.
    ASSERT_TRUE(client.net.WaitForDelivery(kPatience));
    client.net.DropPendingRequests();
    EXPECT_EQ(client.net.RequestsInFlight(), 0);

    // Requests still remembered would run out at 90 seconds and show up among the failures.
    client.clock.Advance(91);
    client.Send();
    peer.WriteFrame(Answer(3, "late"));
    // The id is 4 because the connection stayed open and needed no new heartbeat.
    peer.WriteFrame(Answer(4, "new"));
    client.Settle();
    EXPECT_THAT(client.answers, ElementsAre("new"));
    EXPECT_THAT(client.failures, IsEmpty());
}

TEST_F(Socket, ClosesOnAFrameThatClaimsTooMuch) {
    // No body follows: the count alone has to close the connection, before the client waits for
    // that much.
    peer.Write(Int(kMaxReplyBytes + 1));
    client.AwaitLoss();
    EXPECT_TRUE(peer.SeesClose());
}

TEST_F(Socket, ClosesOnAFrameThatInflatesTooFar) {
    // Zeros pack into a small frame whose count passes, so the limit has to be checked again while
    // inflating. A merely broken stream leaves the connection open.
    peer.WriteFrame(Gzip(Bytes(kMaxReplyBytes + 1, '\0')));
    client.AwaitLoss();
    EXPECT_TRUE(peer.SeesClose());
}

TEST_F(Socket, QuitsWithoutWaitingForTheHeartbeat) {
    // Real time, since quitting has to wake the waiting network work and not sit out the
    // heartbeat's interval.
    const Deadline deadline = After(5s);
    client.net.OnApplicationQuit();
    EXPECT_TRUE(peer.SeesClose());
    EXPECT_LT(std::chrono::steady_clock::now(), deadline);
    client.net.Update();
    EXPECT_EQ(client.losses, 1);
}

TEST(Connection, ReportsARefusedRequestButNotTheRefusedReport) {
    Listener server;
    server.Refuse();
    Client client(server.Address());
    // The report goes to the same dead server and fails too. If that failure were reported as
    // well, each report would cause another.
    client.net.errorToReport.Connect([&](const std::string& text) { client.Send("errorinfo,0," + text); });
    client.Send("idlogin,secret");
    // Sending just queues the failure; it reaches the sender when a frame runs.
    EXPECT_THAT(client.failures, IsEmpty());
    client.Frame();
    client.Frame();
    EXPECT_EQ(client.net.RequestsInFlight(), 0);
    EXPECT_THAT(client.failures, ElementsAre(Kind::Send, Kind::Send));
    EXPECT_THAT(client.reports, ElementsAre(Not(HasSubstr("secret"))));
    EXPECT_EQ(client.losses, 0);
}

TEST(Connection, GivesUpOnAServerThatNeverAnswers) {
    Listener server;
    // The attempt to connect gets neither an answer nor a refusal, so only connectWait can end it.
    server.Stall();
    Client client(server.Address(), {.connectWait = 50ms});
    const Deadline deadline = After(4s);
    client.Send();
    EXPECT_LT(std::chrono::steady_clock::now(), deadline);
    client.Settle();
    EXPECT_THAT(client.failures, ElementsAre(Kind::Send));
}

TEST(Connection, ClosesWhenTheServerStopsReading) {
    Listener server;
    Client client(server.Address(), {.sendWait = 50ms});
    // Each comma travels as the five characters %252c, so a command takes some 500 kB and the 16
    // together 8 MB.
    const std::string command(100'000, ',');
    // Far more than the socket's buffers hold.
    for (int sent = 0; sent < 16; ++sent) client.Send(command);
    client.AwaitLoss();
    EXPECT_EQ(client.losses, 1);
    // The requests themselves have not failed: they stay in flight until their time-outs.
    EXPECT_THAT(client.failures, IsEmpty());
}

TEST(Connection, LetsFramesRunWhileTheServerStopsReading) {
    Listener server;
    NetWriter writer;
    Exchange exchange;
    // The send may wait 3 seconds, longer than the second measured here, so a Send that blocked
    // would show in the frame count.
    SocketConnect connection("127.0.0.1", server.Port(), writer, exchange, {.sendWait = 3s});
    const Bytes request(1 << 20, 'x');
    const Deadline oneSecond = After(1s);
    int frames = 0;
    for (; std::chrono::steady_clock::now() < oneSecond; ++frames) {
        // Twice what the socket's buffers hold.
        if (frames < 8) connection.Send(request, {}, std::make_shared<DefaultHeadFormater>());
        std::this_thread::sleep_for(10ms);
    }
    // Some 100 when nothing waits on the socket.
    EXPECT_GE(frames, 20);
    // Until a send has waited its time.
    while (true) {
        // Read before looking for the loss. A loss that comes between the look and the wait then
        // rings past this number and ends the wait at once.
        const std::uint64_t rings = exchange.bell.Rings();
        if (exchange.TakeConnectionLost()) break;
        ASSERT_TRUE(exchange.bell.WaitForRingAfter(rings, After(kPatience)));
    }
}

TEST(Connection, KeepsFramesRunningWhileItCannotConnectAndReportsOnce) {
    // Once with a server that stays silent and once with one that refuses, as connecting takes
    // long in the first case and fails at once in the second.
    for (const bool stall : {true, false}) {
        Listener dead;
        stall ? dead.Stall() : dead.Refuse();
        // With the silent server the attempt lasts longer than the second in which frames are
        // counted, so the count covers the wait.
        Client client(dead.Address(), {.connectWait = 2s});
        client.net.errorToReport.Connect([&](const std::string& text) { client.Send("errorinfo,0," + text); });
        const Deadline oneSecond = After(1s);
        const Deadline limit = After(kPatience);
        client.Send("idlogin,secret");
        int frames = 0;
        // Until the command and then its report have failed.
        while (client.failures.size() < 2 || std::chrono::steady_clock::now() < oneSecond) {
            ASSERT_LT(std::chrono::steady_clock::now(), limit) << stall;
            client.net.Update();
            if (std::chrono::steady_clock::now() < oneSecond) ++frames;
            std::this_thread::sleep_for(10ms);
        }
        // Some 100 when nothing waits on the network.
        EXPECT_GE(frames, 20) << stall;
        EXPECT_THAT(client.failures, ElementsAre(Kind::Send, Kind::Send)) << stall;
        EXPECT_THAT(client.reports, ElementsAre(Not(HasSubstr("secret")))) << stall;
        EXPECT_EQ(client.net.RequestsInFlight(), 0) << stall;
        EXPECT_EQ(client.losses, 0) << stall;

        Listener live;
        client.writer.SetUrl(live.Address());
        client.Send();
        Peer peer = live.Accept();
        const std::string frame = peer.ReadFrame();
        // Taken from the request itself, since the failed sends before it have used up ids.
        const int msgId = ParseInt(Before(frame.substr(std::string_view("?d=MsgId%3d").size()), '%'));
        peer.WriteFrame(Answer(msgId, "alive"));
        client.Settle();
        EXPECT_THAT(client.answers, ElementsAre("alive")) << stall;
    }
}

TEST(Connection, LeavesARequestToItsTimeOutWithoutANetwork) {
    Listener server;
    // Without a network the client neither connects nor fails the request at once, so the 91
    // seconds below are what ends it.
    Client client(server.Address(), {.internetReachable = [] { return false; }});
    client.Send();
    EXPECT_FALSE(client.net.IsConnected());
    client.clock.Advance(91);
    client.Settle();
    EXPECT_THAT(client.failures, ElementsAre(Kind::TimeOut));
}

TEST(Connection, ThrowsForWhatCannotBeSentAndStaysUsable) {
    Listener server;
    Client client(server.Address());
    EXPECT_THAT([&] { client.net.Send(1234, {}); },
                testing::ThrowsMessage<std::invalid_argument>("Not found 1234 of GameAction object."));
    EXPECT_THROW(client.net.Send(2000, {}, {{"testpa", 5}}), std::out_of_range);
    // No address at all, one without a port, and one whose port is not a number.
    for (const char* address : {"", "host", "host:port"}) {
        client.writer.SetUrl(address);
        EXPECT_ANY_THROW(client.Send()) << address;
    }
    EXPECT_EQ(client.net.RequestsInFlight(), 0);

    client.writer.SetUrl(server.Address());
    client.Send();
    // Nothing of the failed sends may be left in the next request. Its id is not compared.
    EXPECT_THAT(server.Accept().ReadFrame(), HasSubstr("St%3d%26actionId%3d1999%26testpa%3dhello%26sign"));
}

TEST(Connection, TakesTheAddressFamilyFromTheReferenceHostOrElseTheServer) {
    std::optional<Listener> server;
    if (!Attempt("Listening on IPv6", [&] { server.emplace("::1"); })) GTEST_SKIP() << "this machine has no IPv6";
    // An empty reference leaves the choice to the server's own address. An IPv4 reference makes
    // the client look for an IPv4 address, which ::1 does not have, so the send fails.
    for (const auto& [reference, connects] : {std::pair{"", true}, {"::1", true}, {"127.0.0.1", false}}) {
        NetWriter writer;
        Exchange exchange;
        SocketConnect connection("::1", server->Port(), writer, exchange, {.referenceHost = reference});
        connection.Send(Counted("six"), {}, std::make_shared<DefaultHeadFormater>());
        if (connects) {
            EXPECT_EQ(server->Accept().ReadFrame(), "six");
        } else {
            // Counting from 0 accepts a ring that came before the wait began.
            ASSERT_TRUE(exchange.bell.WaitForRingAfter(0, After(kPatience))) << reference;
            EXPECT_EQ(exchange.Dequeue()->ErrorCode, NetPackage::kSendError) << reference;
        }
    }
}

}  // namespace
}  // namespace kw::net
