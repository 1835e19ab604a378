/*
 * Three screens that send account actions over the shared connection: one fetches a passport and
 * logs in with it, one creates a role, one shows the role's name. Replies come back through
 * callbacks that hold this, so a screen must outlive its requests or have them dropped first.
 */
#include "app/sample/account_screens.h"

#include "base/log.h"

namespace kw::app::sample {
namespace {

using namespace net::sample;

constexpr int kLongestInput = 20;

ui::InputField& AddField(ui::Column& body, std::string name, std::string_view caption) {
    // The fixed caption width lines up the fields of rows placed under each other; the field takes
    // the rest of its row.
    ui::Row& row = body.Add<ui::Row>();
    row.Add<ui::Label>("caption", caption).Width(100);
    return row.Add<ui::InputField>(std::move(name)).Grow();
}

const char* Spelled(bool value) { return value ? "True" : "False"; }

}  // namespace

Login::Login(Sample& sample)
    : Popup("Login", "Login"),
      sample_(sample),
      user(AddField(Body(), "user", "User:").Limit(kLongestInput)),
      pwd(AddField(Body(), "pwd", "Password:").Limit(kLongestInput).Password()) {
    Footer().Add<ui::Button>("SendRegist", "Regist", [this] {
        sample_.SendToDefaultServer(kPassportAction, std::bind_front(&Login::RegistCallback, this));
    });
    // The fields are read at the press, so a passport filled in by RegistCallback and one typed by
    // hand take the same way.
    const auto logIn = [this] {
        sample_.SendLogin(user.Text(), pwd.Text(), std::bind_front(&Login::LoginCallback, this));
    };
    Footer().Add<ui::Button>("SendLogin", "Login", logIn).Main();
}

void Login::RegistCallback(const net::ActionResult& result) {
    // An empty reply leaves what was typed in place.
    if (result.IsNone()) return;
    user.SetText(result.Get<std::string>("passportID"));
    pwd.SetText(result.Get<std::string>("password"));
}

void Login::LoginCallback(const net::ActionResult& result) {
    sample_.loadScene(Sample::NeedsRole(result) ? SceneName::RoleScene : SceneName::MainScene);
}

// AddRole puts its toggle into roles_, so roles_ must stay declared ahead of role1 and role2.
Regist::Regist(Sample& sample)
    : Popup("Regist", "Regist"),
      sample_(sample),
      roles_(Body().Add<ui::Row>().Even()),
      role1(AddRole("role1", "Role1")),
      role2(AddRole("role2", "Role2")),
      roleName(AddField(Body(), "roleName", "Role Name:")) {
    Footer().Add<ui::Button>("CreateRole", "Create Role", [this] { CreateRole(); }).Main();
}

ui::Toggle& Regist::AddRole(std::string name, std::string_view caption) {
    ui::Toggle& role = roles_.Add<ui::Toggle>(std::move(name), caption, nullptr);
    // Both references are read only at a press, when they are bound; role2 is not yet bound while
    // role1 is being added.
    role.OnPress([this, &role](bool) {
        for (ui::Toggle* each : {&role1, &role2}) each->SetChecked(each == &role);
        role.Caption().SetColour(ui::theme::kYellow);
    });
    return role;
}

void Regist::CreateRole() {
    LogDebug("role1:{},role2{}", Spelled(role1.Checked()), Spelled(role2.Checked()));
    // Only role1 decides the look: with role2 checked, or neither, the flag is false and the
    // request carries sex "1" and head "role2".
    sample_.net.Send(kCreateRoleAction, std::bind_front(&Regist::CreateRoteCallback, this),
                     Sample::RoleParameters(roleName.Text(), role1.Checked()));
}

void Regist::CreateRoteCallback(const net::ActionResult& result) {
    // After an empty reply the screen stays, and the button can be pressed again.
    if (!result.IsNone()) sample_.loadScene(SceneName::MainScene);
}

Main::Main(Sample& sample)
    : Panel("Main"), sample_(sample), role_(Add<ui::Button>("role", "").Size(80).At(ui::Anchor::TopLeft)) {
    role_.OnTap([this] {
        LogDebug("show user info...");
        // The reply itself is not read here; its arrival is the cue to read the name again from
        // the shared settings.
        sample_.net.Send(kRoleInfoAction, [this](const net::ActionResult&) { OnWorldCallback(); });
    });
    ShowRoleName();
}

void Main::ShowRoleName() { role_.SetCaption(sample_.options.setting.RoleName.value_or("")); }

void Main::OnWorldCallback() {
    LogDebug("OnWorldCallback...");
    ShowRoleName();
}

}  // namespace kw::app::sample
