/*
 * Plays an HTTP server by hand on loopback and checks what a client's sender gets for good,
 * broken, late, oversized and dropped replies. A test sends a command, accepts the connection,
 * reads the request and writes the reply; running the client's frames then fills its lists of
 * answers, failures and net errors. Sending comes before accepting, since Accept throws when no
 * connection arrives in time.
 */
#include "net/client.h"
#include "net/gzip.h"
#include "support/temporary_folder.h"

namespace kw::net {
namespace {

constexpr std::string_view kGzip = "content-encoding: gzip\r\n";

struct Http : testing::Test {
    /// Sends a command, has the server answer it, and gives the request as the server saw it.
    std::string RoundTrip(BytesView reply, std::string_view headers = "", int status = 200) {
        client.Send();
        Peer peer = server.Accept();
        std::string request = peer.ReadHttp();
        peer.WriteHttp(reply, headers, status);
        client.Settle();
        return request;
    }

    Listener server;
    std::string address = "http://" + server.Address() + "/game";
    Client client{address};
};

TEST_F(Http, PostsAndGetsTheSignedText) {
    std::vector<Net::Status> loading;
    client.net.RequestNotify = [&](Net::Status status) { loading.push_back(status); };
    const std::string post = RoundTrip(Answer(1, "plain"));
    EXPECT_THAT(post, StartsWith("POST /game HTTP/1.1"));
    EXPECT_THAT(post,
                HasSubstr("\r\n\r\nd=MsgId%3d1%26Sid%3d%26Uid%3d0%26St%3d%26actionId%3d1999%26testpa%3dhello%26sign"));
    EXPECT_THAT(loading, ElementsAre(Net::Status::eStartRequest, Net::Status::eEndRequest));

    client.writer.SetUrl(address, ResponseContentType::Stream, true);
    EXPECT_THAT(RoundTrip(Gzip(Answer(2, "packed")), kGzip), StartsWith("GET /game?d=MsgId%3d2%26"));
    EXPECT_THAT(client.answers, ElementsAre("plain", "packed"));
}

TEST_F(Http, TellsTheSenderOfEachKindOfFailure) {
    RoundTrip(Answer(1, "status", 1));
    RoundTrip("no head");
    // The count of 8 matches the length, but the head ends after its first number.
    RoundTrip(Int(8) + Int(0));
    // The value is in capitals, unlike kGzip, and the body is then not inflated, so its packed
    // bytes fail to decode.
    RoundTrip(Gzip(Answer(4, "unannounced")), "Content-Encoding: GZIP\r\n");
    RoundTrip(Answer(5, "server error"), "", 500);
    server.Refuse();
    client.Send();
    client.Settle();

    EXPECT_THAT(client.answers, IsEmpty());
    EXPECT_THAT(client.failures,
                ElementsAre(Kind::Status, Kind::Decode, Kind::Decode, Kind::Decode, Kind::Send, Kind::Send));
    // Decode failures add no net error: these are the status and the two failed sends.
    EXPECT_THAT(client.netErrors, ElementsAre("1999-why", testing::_, testing::_));
}

TEST_F(Http, DeliversInOrderOfCompletionAndRejectsALateReply) {
    client.Send();
    Peer slow = server.Accept();
    slow.ReadHttp();
    client.Send();
    Peer quick = server.Accept();
    quick.ReadHttp();

    client.clock.Advance(30);
    quick.WriteHttp(Answer(2, "just in time"));
    client.Frame();
    // The slow request is now 30 + 45 = 75 seconds old and past its limit; the quick one was
    // answered at 30.
    client.clock.Advance(45);
    slow.WriteHttp(Answer(1, "late"));
    client.Settle();
    EXPECT_THAT(client.answers, ElementsAre("just in time"));
    EXPECT_THAT(client.failures, ElementsAre(Kind::TimeOut));
    EXPECT_THAT(client.netErrors, ElementsAre("1999-http request over time"));
}

TEST_F(Http, FailsOnAReplyPastTheLimit) {
    // The text alone fills the limit, so the head takes the reply past it. Plain, the transfer
    // fails; packed, it arrives small and fails on inflating.
    const Bytes huge = Answer(1, Bytes(kMaxReplyBytes, 'x'));
    RoundTrip(huge);
    RoundTrip(Gzip(huge), kGzip);
    EXPECT_THAT(client.failures, ElementsAre(Kind::Send, Kind::Decode));
}

TEST_F(Http, ForgetsDroppedRequestsAndLeavesHangingOnesBehind) {
    client.Send();
    Peer dropped = server.Accept();
    dropped.ReadHttp();
    client.net.DropPendingRequests();
    EXPECT_EQ(client.net.RequestsInFlight(), 0);
    dropped.WriteHttp(Answer(1, "dropped"));
    client.Frame();
    EXPECT_THAT(client.answers, IsEmpty());

    std::optional<Client> leaving(address);
    leaving->Send();
    Peer hanging = server.Accept();
    hanging.ReadHttp();
    // Destroying the client has to end the transfer, not wait for a reply that never comes.
    leaving.reset();
    EXPECT_TRUE(hanging.SeesClose());
}

TEST_F(Http, NeverReadsAFile) {
    const test::TemporaryFolder folder;
    client.writer.SetUrl("file://" + folder.Write("http", Answer(1, "local")).string());
    client.Send();
    client.Settle();
    EXPECT_THAT(client.failures, ElementsAre(Kind::Send));
}

}  // namespace
}  // namespace kw::net
