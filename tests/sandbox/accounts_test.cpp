/*
 * Asks the sandbox server's realm directly, without a client, about accounts, connections and
 * unknown commands. Each question goes in as command text, and the fields of the reply are
 * compared. The last case checks how an account keeps generals and their souls in step.
 */
#include "sandbox/realm.h"
#include "sandbox/server.h"

namespace kw::sandbox {
namespace {

using testing::HasSubstr;

class SandboxAccounts : public testing::Test {
protected:
    // The connection number decides whose player answers, so commands of one session have to use
    // the same one.
    Reply Ask(const std::string& text, int connection = 0) {
        return realm.Answer({kGameAction, text}, connection, 0, {});
    }
    std::string Status(const std::string& text, int connection = 0) {
        return Ask(text, connection).Get("actionstatus");
    }

    Realm realm;
};

TEST_F(SandboxAccounts, AGuestCreatesARoleBindsItAndComesBack) {
    // The steps build on each other and cannot be reordered. The same login gives 2 before the
    // role exists and 1 after; the wrong password is tried on an account bound one step earlier.
    const std::string taken = Server::SampleLogin().account;
    for (const auto& [command, status] : std::vector<std::pair<std::string, std::string>>{
             {"login,77,ad1.4", "2"},
             {"createsure,77,云中子龙,ad1.4,0,0", "10"},
             {"createsure,77,新丁,ad1.4,0,0", "1"},
             {"login,77,ad1.4", "1"},
             {"idlogin,,,ad1.4", "10"},
             {"bindid," + taken + ",secret,77,ad1.4", "10"},
             {"bindid,13711112222,secret,77,ad1.4", "1"},
             {"idlogin,13711112222,wrong!,ad1.4", "10"},
         }) {
        EXPECT_EQ(Status(command), status) << command;
    }
    // Logging in with the bound account hands back guest id 77, which leads to the role made
    // above.
    EXPECT_EQ(Ask("idlogin,13711112222,secret,ad1.4").Get("pstr"), "13711112222,secret,77");
    EXPECT_THAT(Ask("init,").Get("userwujiang"), HasSubstr("_新丁_1_"));
}

// A known guest id opens its own player, an unknown one the newcomer. Both then ask init on their
// own connections, so a player shared between them would show up as the wrong name.
TEST_F(SandboxAccounts, EachConnectionKeepsItsOwnPlayer) {
    const Login first = realm.Add(Player().Name("甲").Build());
    realm.SetNewcomer(Player().Name("乙").Build());
    EXPECT_EQ(Status("login," + first.guestId, 1), "1");
    EXPECT_EQ(Status("login,unknown", 2), "1");
    EXPECT_THAT(Ask("init,", 1).Get("userwujiang"), HasSubstr("_甲_"));
    EXPECT_THAT(Ask("init,", 2).Get("userwujiang"), HasSubstr("_乙_"));
}

TEST_F(SandboxAccounts, AnUnknownWordGetsAnEmptyReply) {
    const Command command{kGameAction, "nosuchword,1"};
    EXPECT_EQ(Ask(command.text).Text(command), "nosuchword" + std::string(17, '\n') + "1" + std::string(9, '\n'));
    EXPECT_THAT(realm.Words(), testing::IsSupersetOf({"init", "login"}));
}

// Moving a soul takes it from its wearer, with its attack, and frees the one it displaces.
TEST(SandboxPlayer, SoulsAndTheirWearersAgree) {
    Account account = Player().Generals(2).Souls(20).Build();
    Record& protagonist = account.generals.at(0);
    Record& other = account.generals.at(1);
    const std::string moved = protagonist.Get("slot1");
    const std::string displaced = other.Get("slot1");
    const int attack = protagonist.Int("jhstr");

    account.Wear(other.Get("id"), moved);
    EXPECT_EQ(protagonist.Get("slot1"), "");
    EXPECT_LT(protagonist.Int("jhstr"), attack);
    EXPECT_EQ(other.Get("slot1"), moved);
    EXPECT_EQ(account.souls.At("id", displaced).Get("equipid"), "");
    // The moved soul is still worn and the displaced one is not, so one fewer is in use: 12 become
    // 11.
    EXPECT_EQ(std::ranges::count_if(account.souls, [](const Record& soul) { return !soul.Get("equipid").empty(); }),
              11);
}

}  // namespace
}  // namespace kw::sandbox
