#pragma once

#include <string>
#include <string_view>

#include "ui/fwd.h"
#include "ui/node.h"

namespace kw::core {
struct Game;
}

namespace kw::social {

class MatchButton;
class StandingView;

/// The arena screen's frame: its entry from the city, and the main panel with the player's standing.
class PvpTeamManager {
public:
    explicit PvpTeamManager(core::Game& game);

    void OnClickJingji();
    /// Shows the screen in place of the hub, and the hub in place of the screen.
    void ShowScreen();
    void HideScreen();
    void UpdateMain();
    /// Shows what the search for an opponent says; "" when there is none.
    void ShowSearch(std::string_view text);

    /// A page of the main panel, whose back button returns to the standing.
    ui::Page& AddSubPage(std::string name, std::string_view title);
    void ShowSubPage(ui::Page& page);
    /// A button under the standing. It refuses while the player is being matched.
    void AddEntry(std::string name, std::string_view glyph, std::string_view caption, ui::Action action);

    ui::Panel& pvpteam;
    ui::Panel& main;

private:
    ui::Action UnlessMatching(ui::Action action);

    core::Game& game_;
    ui::Page& mainmain;
    StandingView& standing_;
    ui::Row& entries_;

public:
    MatchButton& matchorcancel;
};

}  // namespace kw::social
