#pragma once

#include <optional>

#include "core/start/server_info.h"
#include "operator/common/commands.h"
#include "ui/node.h"

namespace kw::console {

class PlayerLookup;

/// The console's main page: the server to talk to, one player, and all players.
class GuanliManager {
public:
    explicit GuanliManager(core::Game& game);

    /// Opens the console in place of the city.
    void Guanli();
    /// Adds a footer button that shows a sub-page in place of this one.
    void AddSubPage(std::string buttonName, std::string_view caption, ui::Node& page);
    void BackFrom(ui::Node& page);

    /// The id of the player whom the server last returned.
    const std::string& UserId() const;

private:
    void AddServerForm(ui::Node& forms);
    void AddPlayerForm(ui::Node& forms);
    void AddMailForm(ui::Node& forms);
    void AddEveryoneForm(ui::Node& forms);
    void AddTestForm(ui::Node& forms);

    /// Sends the word for the current player, with what those inputs hold when it is tapped.
    ui::Action ForPlayer(std::string_view word, std::vector<const ui::InputField*> inputs = {});
    void SureServer(const core::ServerInfo& server);

    core::Game& game_;
    ui::Page& main;
    ui::Label* currenservername = nullptr;
    PlayerLookup* player_ = nullptr;
    std::optional<core::ServerInfo> currentserver;
};

}  // namespace kw::console
