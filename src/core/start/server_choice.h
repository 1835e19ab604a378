#pragma once

#include <optional>
#include <vector>

#include "core/start/server_info.h"
#include "core/start/start_controls.h"

namespace kw::net {
class NetWriter;
}

namespace kw::core {

class LoginPanel;
class ServerListPref;
struct Game;
struct Reply;

/// The server panel and the server list: which server to play on.
class ServerChoice {
public:
    ServerChoice(ui::Node& parent, Game& game, net::NetWriter& writer, LoginPanel& login);

    /// Asks for the remembered server, or for the default one.
    void Start();

private:
    void AskForServer(int id);
    /// Asks the server of the moment, or the configured one once that has not answered.
    void AskAboutServers(std::string_view word, std::string_view arguments);
    void OnCurrentServer(const Reply& reply);
    void InitMain(const ServerInfo& server);
    void OnClickStartGame();

    void GetServiceList();
    void OnServerList(const Reply& reply);
    void OpenServerList(const std::vector<ServerInfo>& servers);
    void CloseServerList();

    Game& game_;
    net::NetWriter& writer_;
    LoginPanel& login_;
    ui::Panel& main;
    StartControls controls_;
    ui::Pressable& getslistbtn;
    ui::Popup& serverInter;
    ui::List<ServerListPref>& serverGrid;
    std::optional<ServerInfo> sinfo;
    bool askedAgain_ = false;
    /// A command to the server of the moment got no usable reply, since the last choice of a server.
    bool unanswered_ = false;
};

}  // namespace kw::core
