/*
 * Drives the sample game's actions through a real client and a loopback server, comparing the
 * requests with exact text or bytes and the decoded results with what the server sent. RoundTrip
 * does the work: it sends one action, answers it under the matching id and leaves the outcome in
 * result. Requests go either as named parameters, which Named turns back into the text that was
 * signed, or as records behind a Protocol Buffers head. The setting is shared with the registered
 * actions, so what a test stores there shows up in later requests.
 */
#include "net/sample/sample_actions.h"

#include "base/text.h"
#include "net/client.h"
#include "net/sample/custom_head_formater.h"
#include "net/sample/game_setting.h"
#include "net/sample/messages.h"

namespace kw::net::sample {
namespace {

using namespace std::string_literals;

struct Sample : testing::Test {
    Sample() { RegisterSampleActions(client.net, setting); }

    /// Sends the action and has the server answer it. Gives the request.
    Bytes RoundTrip(int actionId, const ActionParam& parameters, BytesView body, int status = 0) {
        // Emptied first, so that an action whose callback does not run leaves no result from the
        // one before.
        result.reset();
        // Read before sending, while the writer's counter stands one past the id that the coming
        // request will carry.
        const int msgId = client.writer.MsgId() - 1;
        client.Send(actionId, parameters, [this](const ActionResult& decoded) { result = decoded; });
        // The first action opens the connection and later ones reuse it. Peer can be neither
        // copied nor moved, so it is built in place with new; make_unique would need a move.
        if (!peer) peer.reset(new Peer(server.Accept()));
        Bytes request = peer->ReadFrame();
        // A request made of a record gets its reply's head as a counted ResponsePack, one with
        // named parameters the plain head.
        peer->WriteFrame(parameters.HasValue() ? Counted(ResponsePack{msgId, actionId, status}.Encode()).append(body)
                                               : Reply(msgId, actionId, body, status));
        client.Settle();
        return request;
    }

    /// The same for named parameters, giving the text that was signed.
    std::string Named(int actionId, const ActionParam& parameters, BytesView body, int status = 0) {
        const Bytes request = RoundTrip(actionId, parameters, body, status);
        // %25 comes last: undone first, an escaped %2526 would become %26 and then wrongly &. One
        // level of escapes stays, as in Pwd=%2588.
        const std::string text = ReplaceAll(ReplaceAll(ReplaceAll(request, "%26", "&"), "%3d", "="), "%25", "%");
        // Drops the three characters of "?d=" and the signature, which is found from the end.
        return text.substr(3, text.rfind("&sign=") - 3);
    }

    GameSetting setting;
    Listener server;
    Client client{server.Address()};
    std::unique_ptr<Peer> peer;
    std::optional<ActionResult> result;
};

TEST_F(Sample, RegistersLogsInAndCreatesARole) {
    EXPECT_EQ(Named(kPassportAction, {}, Counted("p1") + Counted("1234")),
              "MsgId=1&Sid=&Uid=0&St=&actionId=1002&MobileType=1&GameID=1&RetailID=0000&ClientAppVersion=1.0"
              "&ScreenX=860&ScreenY=460&DeviceID=32-E1-4C-36-F5-C140&ServerID=1");
    setting.Pid = result.value().Get<std::string>("passportID");
    setting.Password = result->Get<std::string>("password");

    const Bytes login = Counted("s9") + Counted("12345") + Int(0) + Counted("now") + Int(1005) + Counted("p1") +
                        Counted("") + Counted("") + Counted("all");
    EXPECT_EQ(Named(kLoginAction, {}, login),
              "MsgId=3&Sid=&Uid=0&St=&actionId=1004&MobileType=1&Pid=p1&Pwd=%2588%25F4%25B3%25BB%25D3h%258B%2582"
              "&DeviceID=32-E1-4C-36-F5-C140&ScreenX=860&ScreenY=460&RetailID=0000&GameType=1&ServerID=1"
              "&RetailUser=&ClientAppVersion=1.0");
    EXPECT_EQ(result.value().Get<int>("GuideID"), 1005);
    EXPECT_EQ(result->FindText("Scope"), "all");

    // Storing the user, storing the session and the new heartbeat each used up an id.
    EXPECT_EQ(Named(kCreateRoleAction, {{"roleName", "Lu"}, {"HeadID", "role1"}}, ""),
              "MsgId=7&Sid=s9&Uid=12345&St=&actionId=1005&UserName=Lu&HeadID=role1&RetailID=0000&Pid=p1&MobileType=1"
              "&ScreenX=860&ScreenY=460&ClientAppVersion=1.0&GameType=1&ServerID=1");
    EXPECT_FALSE(result.value().IsNone());

    Named(kRoleInfoAction, {}, Int(4) + Counted("Lu") + Counted("role1") + "\x01" + Int(2) + Int(3) + Int(4) + Int(5));
    EXPECT_EQ(result.value().Get<int>("LifeMaxNum"), 5);
    // A failed status still reaches the callback, with an empty result, and leaves the stored role
    // name alone.
    Named(kRoleInfoAction, {}, "", 7);
    EXPECT_TRUE(result.value().IsNone());
    EXPECT_EQ(setting.RoleName, "Lu");
}

TEST_F(Sample, StartsNoSessionWithoutAPasswordOrAUserId) {
    // Refused before anything is sent, because the password is still empty.
    EXPECT_THROW(client.net.Send(kLoginAction, {}), std::invalid_argument);
    setting.Password = "1234";
    // Unlike the role info, a failed login gives the callback nothing: without a user id it ends
    // as a decode failure.
    Named(kLoginAction, {}, "", 7);
    EXPECT_FALSE(result);
    EXPECT_THAT(client.failures, ElementsAre(Kind::Decode));
}

TEST_F(Sample, DoesNotTakeAFailedSendForANewRole) {
    // Nothing is connected yet, so the send itself fails and the callback must not run.
    server.Refuse();
    client.Send(kCreateRoleAction, {}, [](const ActionResult&) { FAIL(); });
    client.Settle();
    EXPECT_THAT(client.failures, ElementsAre(Kind::Send));
}

TEST_F(Sample, ReadsTheRankingWithNamedParameters) {
    // Each entry's count covers itself: 4 + 5 + 4 + 2 = 15 with the unknown "xx", which must be
    // skipped, and 4 + 5 + 4 = 13 without it.
    const Bytes entries = Int(15) + Counted("a") + Int(9) + "xx" + Int(13) + Counted("b") + Int(8);
    EXPECT_THAT(Named(kRankPageAction, {{"PageIndex", "1"}, {"PageSize", 20}}, Int(3) + Int(2) + entries),
                testing::EndsWith("actionId=1001&PageIndex=1&PageSize=20"));
    EXPECT_THAT(result.value().GetValue<Response1001Pack>(),
                testing::Pointee(Response1001Pack{3, {{"a", 9}, {"b", 8}}}));

    Named(kRankPageAction, {}, Int(3) + Int(2) + entries, 7);
    EXPECT_EQ(result.value().GetValue<Response1001Pack>(), nullptr);
    EXPECT_THAT(Named(kRankEntryAction, {}, RankData{"a"}.Encode()), testing::EndsWith("&Score=100"));
    EXPECT_EQ(result.value().GetValue<RankData>(), nullptr);

    // Claims INT32_MAX entries and brings none, which has to end as a decode failure.
    Named(kRankPageAction, {}, Int(3) + Int(INT32_MAX));
    EXPECT_THAT(client.failures, ElementsAre(Kind::Decode));
}

TEST_F(Sample, SendsRecordsBehindAProtocolBuffersHead) {
    client.net.HeadFormater = std::make_shared<CustomHeadFormater>();
    // The missing name has to come back as missing, not as an empty string.
    const Response1001Pack page{1, {{"a", 9}, {std::nullopt, 0}}};
    // The s suffix keeps the zero bytes inside the literals. The action id is a varint: \xe9\x07
    // is 0x69 + 7 * 128 = 1001.
    EXPECT_EQ(RoundTrip(kRankPageAction, ActionParam::Around(Request1001Pack{0, 20}), page.Encode()),
              Counted("\x08\x01\x10\xe9\x07\x1a\x00\x20\x00"s) + "\xa8\x06\x00\xb0\x06\x14"s);
    EXPECT_THAT(result.value().GetValue<Response1001Pack>(), testing::Pointee(page));

    const RankData entry{"Cocos1", 90};
    // The id is 3 because the heartbeat took 2. The literal is split before "Cocos1", as \x06
    // would otherwise take the C for another hex digit.
    EXPECT_EQ(RoundTrip(kAddRankAction, ActionParam::Around(entry), ""), Counted(MessagePack{3, 1000, "", 0}.Encode()) +
                                                                             "\xaa\x06\x06"
                                                                             "Cocos1\xb0\x06\x5a");
    EXPECT_TRUE(result.value().IsNone());
    RoundTrip(kRankEntryAction, ActionParam::Around(RankData{"Cocos1"}), entry.Encode());
    EXPECT_THAT(result.value().GetValue<RankData>(), testing::Pointee(entry));
}

TEST(SampleHead, BuildsTheHeartbeatFromTheSession) {
    NetWriter writer;
    writer.SetUrl("server:9001");
    // The outer count is 12: the inner count's 4 bytes and the 8 of the message.
    EXPECT_EQ(CustomHeadFormater().BuildHearbeatPackage(writer), "\x0c\0\0\0\x08\0\0\0\x08\x02\x10\x01\x1a\0\x20\0"s);
    // Wider than 32 bits, so that the head below carries its low half, 7.
    writer.setUserID(0x1'0000'0007);
    // Storing the user and the session used up ids 3 and 4, hence 5 below. The substr(8) skips the
    // two counts.
    writer.setSessionID("s");
    EXPECT_EQ(MessagePack::Decode(CustomHeadFormater().BuildHearbeatPackage(writer).substr(8)),
              (MessagePack{5, 1, "s", 7}));
}

TEST(SampleHead, ReadsAReplyAndThrowsForABrokenOne) {
    const CustomHeadFormater formater;
    const auto [head, body] = formater.TryParse(Counted("\x08\x05\x10\x64\x18\x02\x22\x02no\x2a\x01t")).value();
    EXPECT_EQ(std::tuple(head.MsgId, head.ActionId, head.StatusCode), std::tuple(5, 100, 2));
    EXPECT_EQ(head.Description + head.StrTime + body, "not");
    EXPECT_FALSE(formater.TryParse(""));
    // A negative count, a count with no bytes behind it, and a message that breaks off inside a
    // number.
    for (const Bytes& broken : {Int(-1), Int(1), Counted("\xff")})
        EXPECT_THROW(formater.TryParse(broken), MalformedBytes);
}

}  // namespace
}  // namespace kw::net::sample
