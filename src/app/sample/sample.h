#pragma once

#include <functional>
#include <string>

#include "net/net.h"
#include "net/sample/game_setting.h"
#include "net/sample/sample_actions.h"

namespace kw::app::sample {

enum class SceneName { LoginScene, RoleScene, MainScene, RankingScene, RegisterScene };

struct Options {
    SceneName scene = SceneName::LoginScene;
    std::string rankingHttp = "http://127.0.0.1/service.aspx";
    std::string rankingSocket = "127.0.0.1:9001";
    /// Whether the ranking screen speaks the protocol-buffers dialect.
    bool useCustomAction = true;
    net::sample::GameSetting setting;
};

/// What every sample screen is given; it outlives them.
struct Sample {
    net::Net& net;
    Options& options;
    /// Takes effect at the end of the frame.
    std::function<void(SceneName)> loadScene;

    void SendToDefaultServer(int actionId, net::ReplyCallback callback, const net::ActionParam& parameters = {});
    void SendLogin(const std::string& user, const std::string& pwd, net::ReplyCallback callback);
    /// The first role has sex "0" and head "role1"; the other, "1" and "role2".
    static net::ActionParam RoleParameters(const std::string& roleName, bool firstRole);
    /// Whether a login's result says that the account has no role yet.
    static bool NeedsRole(const net::ActionResult& login);
};

}  // namespace kw::app::sample
