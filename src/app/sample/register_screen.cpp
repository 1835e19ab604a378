/*
 * Runs an account chain in which each reply starts the next step: passport, login, then the game.
 * An empty passport reply ends the chain, and a login that still needs a role leaves the popup
 * open until Create Role is pressed. The requests go to the default server.
 */
#include "app/sample/register_screen.h"

#include "base/log.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "net/sample/messages.h"

namespace kw::app::sample {

using namespace net::sample;

RegisterTest::RegisterTest(Sample& sample, core::Game& game)
    : Popup("register", "Register"),
      sample_(sample),
      game_(game),
      ipt(Body().Add<ui::InputField>("ipt", "Role Name:")) {
    Footer().Add<ui::Button>("Inquiry", "Inquiry", [this] { Inquiry(); });
    Footer().Add<ui::Button>("CreateRole", "Create Role", [this] { CreateRole(); }).Main();
}

// The constructor sends nothing; the owner starts the chain with this call.
void RegisterTest::Register() {
    sample_.SendToDefaultServer(kPassportAction, std::bind_front(&RegisterTest::RegistCallback, this));
}

void RegisterTest::RegistCallback(const net::ActionResult& result) {
    if (result.IsNone()) return;
    sample_.SendLogin(result.Get<std::string>("passportID"), result.Get<std::string>("password"),
                      std::bind_front(&RegisterTest::LoginCallback, this));
}

void RegisterTest::LoginCallback(const net::ActionResult& result) {
    if (!Sample::NeedsRole(result)) return EnterGame();
    LogDebug("{}", sample_.net.Writer().UserID());
}

void RegisterTest::CreateRole() {
    // This screen offers no choice of look, so true asks for the first one: sex "0" and head
    // "role1".
    sample_.SendToDefaultServer(kCreateRoleAction, std::bind_front(&RegisterTest::CreateRoteCallback, this),
                                Sample::RoleParameters(ipt.Text(), true));
}

void RegisterTest::CreateRoteCallback(const net::ActionResult& result) {
    if (!result.IsNone()) EnterGame();
}

void RegisterTest::Inquiry() {
    // This request stands outside the chain: its reply is only logged and moves nothing on.
    const auto Backc = [](const net::ActionResult&) { LogDebug("adadada"); };
    sample_.SendToDefaultServer(kRankEntryAction, Backc, net::ActionParam::Around(RankData{"inquiry"}));
}

// Both ways into the game end here: a login that already has a role, and a role just created.
void RegisterTest::EnterGame() {
    game_.screens.kwgame.Show();
    Hide();
    game_.screens.zhedangInter.Show();
    game_.channel.SetAction2000("init");
}

}  // namespace kw::app::sample
