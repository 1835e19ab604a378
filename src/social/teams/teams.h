#pragma once

#include <memory>

namespace kw::core {
struct Game;
}

namespace kw::social {

class GeneralChoice;
class MemberPanel;
class TeamManager;
struct Friends;

/// Dungeons for teams of up to three players: finding a team, waiting in it, and choosing its generals.
struct Teams {
    Teams(core::Game& game, Friends& friends);
    ~Teams();

    const std::unique_ptr<TeamManager> screen;
    const std::unique_ptr<GeneralChoice> choice;
    const std::unique_ptr<MemberPanel> members;
};

}  // namespace kw::social
