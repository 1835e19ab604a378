/*
 * Takes the player from the start scene to the login panel by settling which server to use. Start
 * asks for the remembered server; the reply reaches OnCurrentServer and then InitMain, which
 * points the writer at that server. With a remembered id, InitMain goes straight on to
 * OnClickStartGame, otherwise it waits for the button. The list is a side path: GetServiceList,
 * OnServerList, OpenServerList, and a picked row that returns to InitMain.
 */
#include "core/start/server_choice.h"

#include "base/fields.h"
#include "base/lookup.h"
#include "core/shell/game.h"
#include "core/shell/session.h"
#include "core/shell/settings.h"
#include "core/shell/tips.h"
#include "core/start/kw_start_manager.h"
#include "core/start/login_panel.h"
#include "net/net_writer.h"
#include "platform/device.h"
#include "ui/widgets.h"

namespace kw::core {
namespace {

// Stands for "none remembered" in the session and, sent as the id in a request, asks for the
// default server.
constexpr int kNoServer = 0;

}  // namespace

/// One row of the server list.
class ServerListPref : public ui::Widget<ServerListPref, ui::ListRow> {
public:
    ServerListPref()
        : Widget("ServerListPref"),
          sname(Add<ui::Label>("sname", ui::kStrong).Grow().Excerpt()),
          status(Add<ui::Label>("status").Accent().Width(110).RightAligned().Excerpt()) {
        MinHeight(56);
    }

    void UpdateShow(const ServerInfo& server) {
        sinfo = server;
        sname.SetText(server.name);
        status.SetText(server.status);
    }

    ServerInfo sinfo;

private:
    ui::Label& sname;
    ui::Label& status;
};

ServerChoice::ServerChoice(ui::Node& parent, Game& game, net::NetWriter& writer, LoginPanel& login)
    : game_(game),
      writer_(writer),
      login_(login),
      main(parent.Add<ui::Panel>("main")),
      controls_(main, "currentserverl"),
      getslistbtn(controls_.AddServerSwitch("getslistbtn", [this] { GetServiceList(); })),
      serverInter(parent.Add<ui::Popup>("serverInter", "选择服务器", "CloseServerList", [this] { CloseServerList(); })),
      serverGrid(serverInter.Body().Add<ui::List<ServerListPref>>("serverGrid")) {
    controls_.AddMainButton("OnClickStartGame", "开始游戏", [this] { OnClickStartGame(); });
    serverGrid.OnPick([this](ServerListPref& row) {
        // The order matters: closing the list shows the main panel, and InitMain may hide it again
        // at once by starting the game. The other way round, the main panel would reappear along
        // with the login panel.
        CloseServerList();
        InitMain(row.sinfo);
    });
    game.start.OnReply("getnowserver", [this](const Reply& reply) { OnCurrentServer(reply); });
    game.start.OnReply("getserverlist", [this](const Reply& reply) { OnServerList(reply); });
    game.start.failed.Connect([this](std::string_view) { unanswered_ = true; });
}

void ServerChoice::Start() {
    StoreVersionTag(game_.device.keys);
    const int remembered = game_.session.identity.ServerId();
    writer_.SetUrl();
    AskForServer(remembered);
    // With a remembered server the reply leads on to the login without a tap, so the switch is
    // offered only when there is none.
    getslistbtn.SetShown(remembered == kNoServer);
}

void ServerChoice::AskForServer(int id) {
    AskAboutServers("getnowserver", fmt::format("{},{}", id, VersionTag(game_.device.keys)));
}

void ServerChoice::AskAboutServers(std::string_view word, std::string_view arguments) {
    // A server that does not answer must not hide the others: then the configured one answers, and the chosen
    // server stays chosen until another is picked.
    if (unanswered_) writer_.SetUrl(game_.settings.serverAddress);
    game_.start.SetAction1999(word, arguments);
    writer_.SetUrl();
}

void ServerChoice::OnCurrentServer(const Reply& reply) {
    login_.Notices().SetNotices(reply.pstr4, reply.pstr5);
    if (IsOneOf(reply.actionstatus, 10, 11)) return game_.tips.SetTip(reply.pstr);
    if (!IsOneOf(reply.actionstatus, 1, 2)) return;
    if (!reply.pstr.empty()) return InitMain(ServerInfo(reply.pstr));
    // The remembered server is gone. Only once, or a server without a default would be asked for ever.
    if (!std::exchange(askedAgain_, true)) game_.start.AfterReply([this] { AskForServer(kNoServer); });
}

void ServerChoice::InitMain(const ServerInfo& server) {
    main.Show();
    sinfo = server;
    unanswered_ = false;
    controls_.serverName.SetText(server.name);
    writer_.initurl = server.url;
    writer_.SetUrl();
    // This holds for a pick from the list too: once an id is remembered, choosing a server also
    // starts with it.
    if (game_.session.identity.ServerId() != kNoServer) OnClickStartGame();
}

void ServerChoice::OnClickStartGame() {
    // With no server yet, the button is the player's way to try again.
    if (!sinfo) return AskForServer(askedAgain_ ? kNoServer : game_.session.identity.ServerId());
    main.Hide();
    login_.Open(sinfo->name);
    // Stored here and not in InitMain, so a server that was only shown, but not started, is not
    // remembered.
    game_.session.identity.SetServerId(sinfo->id);
}

void ServerChoice::GetServiceList() { AskAboutServers("getserverlist", VersionTag(game_.device.keys)); }

void ServerChoice::OnServerList(const Reply& reply) {
    // An empty list leaves the main panel up instead of opening an empty popup.
    if (reply.pstr.empty()) return;
    const Fields records(reply.pstr, '|');
    OpenServerList(std::vector<ServerInfo>(records.begin(), records.end()));
}

void ServerChoice::OpenServerList(const std::vector<ServerInfo>& servers) {
    main.Hide();
    serverInter.Show();
    serverGrid.Show(servers);
}

void ServerChoice::CloseServerList() {
    serverInter.Hide();
    main.Show();
}

}  // namespace kw::core
