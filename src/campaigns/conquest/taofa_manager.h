#pragma once

#include "campaigns/conquest/conquest_map.h"
#include "campaigns/conquest/conquest_status.h"
#include "campaigns/conquest/map/node_window.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "ui/node.h"

namespace kw::campaigns {

class ConquestPage;
class ConquestStatusBar;

/// The conquest screen: its map, the player's standing, and what its panels share.
class TaofaManager {
public:
    using ReplyHandler = core::KWGameManager::ReplyHandler;

    TaofaManager(core::Game& game, ConquestPage& page);

    /// Takes the owners and the fighting flags of these nodes, and nothing else.
    void UpdateMap(const Records<TaoFaNode>& changes);
    void UpdateZiyuanUI(ConquestStatus latest);

    /// Adds a button under the map.
    ui::Button& AddControl(std::string name, std::string_view caption, ui::Action onTap);
    /// Adds a page that takes the map's place while it is open.
    ui::Page& AddPage(std::string name, std::string_view title, std::string backName);
    /// Adds a wide pop-up whose close button hides it.
    ui::Popup& AddPopup(std::string name, std::string_view title, std::string closeName);

    /// The action of a button that only sends a command.
    ui::Action Sends(std::string word, std::string arguments = "");
    /// The handler gets the replies of status 1, or those whose first result is not empty.
    void OnSuccess(const core::Words& words, ReplyHandler handler);
    void OnText(const core::Words& words, ReplyHandler handler);

    core::Game& game;
    ConquestMap map;
    ConquestStatus status;
    /// A new status has come.
    Signal<> statusChanged;

    ui::Page& taofa;

private:
    ConquestStatusBar& statusBar_;

public:
    /// The map and what floats over it.
    ui::Stack& main;
    NodeWindow window;

private:
    void InitMap(std::string_view info, std::string_view resources);
    void AddHelp();

    ui::Row& controls_;
};

}  // namespace kw::campaigns
