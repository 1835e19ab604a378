#pragma once

#include <string>
#include <string_view>

#include "core/shell/poll.h"
#include "social/teams/dungeon_picker.h"
#include "ui/node.h"

namespace kw::core {
struct Reply;
}

namespace kw::social {

class MatchButton;

/// The dungeon-team screen: its entry from the city, and the main page from which a team is found or built.
class TeamManager {
public:
    explicit TeamManager(core::Game& game);

    void Team();
    /// Shows the screen, at its main page, in place of every page of the city.
    void ShowScreen();

    /// A further page of the screen, with a button for the team's chat. Its back button is guarded.
    ui::Page& AddPage(std::string name, std::string_view title, std::string backName, ui::Action onBack);
    /// Each hides the screen's other pages.
    void ShowPage(ui::Node& page);
    void ShowMain();

    /// The player was matched into a team or has built one; it is the store's current team.
    Signal<> joined;
    Signal<> chatAsked;

    ui::Panel& team;

private:
    void AddBuildChoice();
    void TeamBackMain();
    void ShowButtons();

    void Match();
    void StartMatching();
    void OverMatching();
    void OnMatchReply(const core::Reply& reply);
    void OnQueue(const core::Reply& reply);
    void OpenTeamBuildInTer();
    void TeamBuild();
    void Join(std::string_view teamText, bool coop);

    core::Game& game_;
    ui::Page& main;
    DungeonPicker picker_;
    ui::Row& search_;
    ui::Label& matchl1;
    ui::Label& matchl2;
    ui::Button& buildBtn;
    MatchButton& matchBtn;
    ui::Popup& buildteamInter;
    ui::Label& buildteammap;
    ui::Toggle& tmtype;
    core::Poll ismatching;
};

}  // namespace kw::social
