#pragma once

#include <functional>
#include <span>
#include <string>

#include "social/teams/team_widgets.h"

namespace kw::core {
struct Game;
struct Message;
struct Wujiang;
}  // namespace kw::core

namespace kw::generals {
class GeneralList;
}

namespace kw::social {

class ChooseWjPlayer;
class TeamChuzhanShow;
class TeamManager;

/// A page on which a team chooses generals: its members, the places that they fill, and the player's own generals.
class ChoicePage {
public:
    struct Form {
        const char* name;
        const char* gridName;
        PhaseClock::Phase phase;
    };

    /// One way to fill the places. The lists give each general's name and the id of the member who chose him.
    struct Places {
        const char* name;
        std::string_view caption;
        std::span<const std::string> names, owners;
    };

    ChoicePage(core::Game& game, TeamManager& screen, const Form& form,
               std::function<void(std::shared_ptr<core::Wujiang>)> onCard);

    /// Draws the current team's members, and these places.
    void UpdateShow(const Places& places);
    /// Shows a team message by its sender, if the page is shown.
    void ShowDia(const core::Message& m);

    ui::Page& page;

private:
    core::Game& game_;
    ui::Column& field_;
    ui::Row& heading_;
    ui::Label& caption_;
    ui::Group<TeamChuzhanShow>& slots_;
    ui::Group<ChooseWjPlayer>& players_;

public:
    generals::GeneralList& grid;
};

}  // namespace kw::social
