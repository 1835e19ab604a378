/*
 * Works the sample client's scenes by taps while the test itself plays the server over a real
 * connection. A case launches a scene, taps, reads the request that arrives, writes a reply and
 * then lets the client take it in with a frame. Replies are built by hand from counted texts and
 * integers in the order the client reads them. Launch has to come first, since the client does not
 * exist before it.
 */
#include "app/sample/sample_client.h"
#include "base/text.h"
#include "net/client.h"
#include "net/sample/messages.h"
#include "platform/memory_device.h"
#include "ui/art/art.h"
#include "ui/inspect.h"
#include "ui/widgets/input_field.h"

namespace kw::app::sample {
namespace {

using namespace net;
using namespace net::sample;
using testing::AllOf;

/// The sample client, worked by taps, with the test as its server.
struct SampleScreens : testing::Test {
    // Constructs the client in place, with the addresses of the two listeners already open in the
    // fixture. The last argument chooses between packed requests and requests of named values.
    void Launch(SceneName scene, bool useCustomAction = true) {
        const Options options{scene, "http://" + web.Address() + "/service.aspx", server.Address(), useCustomAction};
        client.emplace(device.Services(), art, core::Settings{server.Address()}, options);
    }

    // Takes the first match and fails on none, so use Shows to ask whether something is there.
    ui::Node& Find(std::string_view name) { return *ui::FindShown(client->Scene(), name).at(0); }
    bool Shows(std::string_view name) { return !ui::FindShown(client->Scene(), name).empty(); }

    // The centre is read before the press, as handling the press may move or remove the node. The
    // frames afterwards let the client act on the tap.
    void Tap(std::string_view name) {
        const ui::Point centre = Find(name).Bounds().Centre();
        client->Scene().Press(centre);
        client->Scene().Release(centre);
        client->Frame(0.01f);
        client->Frame(0.01f);
    }

    // The connection is accepted at the first request and kept for the rest of the case.
    Bytes NextRequest() {
        if (!peer) peer.reset(new Peer(server.Accept()));
        return peer->ReadFrame();
    }

    /// Answers the next request of named values, and gives its text.
    std::string Answer(int actionId, BytesView body) {
        // Separators arrive escaped; undoing that lets the cases look for plain pieces such as
        // "&Pid=p1&".
        const std::string request = ReplaceAll(ReplaceAll(NextRequest(), "%26", "&"), "%3d", "=");
        // The 6 skips the length of "MsgId=", and stoi stops at the first character that is not a
        // digit. The reply must carry the same number to be matched to its request.
        peer->WriteFrame(Reply(std::stoi(request.substr(request.find("MsgId=") + 6)), actionId, body));
        Deliver();
        return request;
    }

    // Waits for the network side first; the frame then hands the reply to the scene. Without the
    // wait the frame might run too early.
    void Deliver() {
        ASSERT_TRUE(client->Net().WaitForDelivery(kPatience));
        client->Frame(0.01f);
    }

    static Bytes LoginReply(int guide) {
        return Counted("s9") + Counted("12345") + Int(0) + Counted("now") + Int(guide) + Counted("p1") + Counted("") +
               Counted("") + Counted("all");
    }

    // Members are destroyed in reverse order, so the client goes before the art, device and
    // listeners it was given.
    Listener server, web;
    platform::MemoryDevice device;
    ui::Art art{device.assets};
    std::optional<SampleClient> client;
    std::unique_ptr<Peer> peer;
};

TEST_F(SampleScreens, RegisterLogInCreateARoleAndShowItsName) {
    Launch(SceneName::LoginScene);
    EXPECT_THAT(ui::Lint(client->Scene()), IsEmpty());
    Tap("SendRegist");
    Answer(kPassportAction, Counted("p1") + Counted("1234"));
    // Four characters, 1234, show as four stars; the login request below must not contain them in
    // plain form either.
    EXPECT_EQ(Find("pwd").PlainText(), "****");

    Tap("SendLogin");
    EXPECT_THAT(Answer(kLoginAction, LoginReply(1005)), AllOf(HasSubstr("&Pid=p1&"), Not(HasSubstr("Pwd=1234"))));
    EXPECT_THAT(ui::Lint(client->Scene()), IsEmpty());
    Tap("role1");
    Tap("roleName");
    client->Scene().TypeText("Lu");
    Tap("CreateRole");
    EXPECT_THAT(Answer(kCreateRoleAction, ""), AllOf(HasSubstr("&UserName=Lu&"), HasSubstr("&HeadID=role1&")));

    Tap("role");
    Answer(kRoleInfoAction, Int(4) + Counted("Lu") + Counted("role1") + "\x01" + Int(2) + Int(3) + Int(4) + Int(5));
    EXPECT_TRUE(Shows("text:Lu"));
}

// The two additions are read but not answered, and the ranking reply is still taken in afterwards.
// Entries are numbered from 1.
TEST_F(SampleScreens, AddNumberedEntriesAndListTheRanking) {
    Launch(SceneName::RankingScene);
    for (const char* name : {"Cocos1", "Cocos2"}) {
        Tap("AddRanking");
        EXPECT_THAT(NextRequest(), testing::EndsWith(RankData{name, 90}.Encode()));
    }
    const int msgId = client->Net().Writer().MsgId() - 1;
    Tap("GetSocket");
    EXPECT_THAT(NextRequest(), testing::EndsWith(Request1001Pack{1, 20}.Encode()));
    peer->WriteFrame(Counted(ResponsePack{msgId, kRankPageAction}.Encode()) +
                     Response1001Pack{1, {{"Zhao", 77}}}.Encode());
    Deliver();
    EXPECT_TRUE(Shows("text:Zhao") && Shows("text:77"));
    EXPECT_THAT(ui::Lint(client->Scene()), IsEmpty());
}

TEST_F(SampleScreens, AskForTheRankingByNameWithoutTheCustomDialect) {
    Launch(SceneName::RankingScene, false);
    Tap("GetSocket");
    // The reply says one page and no rows, so the heading is all that can be shown.
    EXPECT_THAT(Answer(kRankPageAction, Int(1) + Int(0)), HasSubstr("&PageIndex=1&PageSize=20&"));
    EXPECT_TRUE(Shows("text:UserName"));
}

// Passport and login requests follow one another without a tap. The login reply with 1005 stops
// the chain at role creation, and the game opens only after that is answered.
TEST_F(SampleScreens, TheRegisterChainEntersTheGameOnceThereIsARole) {
    Launch(SceneName::RegisterScene);
    Answer(kPassportAction, Counted("p1") + Counted("1234"));
    Answer(kLoginAction, LoginReply(1005));
    EXPECT_FALSE(Shows("kwgame"));
    Tap("CreateRole");
    Answer(kCreateRoleAction, "");
    EXPECT_TRUE(Shows("kwgame") && Shows("zhedangInter") && !Shows("register"));
    // Read straight from the connection, so the equals sign is still escaped as %3d.
    EXPECT_THAT(NextRequest(), HasSubstr("testpa%3dinit"));
}

}  // namespace
}  // namespace kw::app::sample
