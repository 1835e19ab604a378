#pragma once

#include <string_view>

#include "core/shell/poll.h"

namespace kw::core {
struct Reply;
}

namespace kw::social {

class DraftPanel;
class FightSeries;
class PvpTeamManager;

/// The ways into and out of an arena room, and the poll that follows it from the search to its fights.
class ArenaRoom {
public:
    ArenaRoom(core::Game& game, PvpTeamManager& screen, DraftPanel& draft, FightSeries& series, ui::Node& friendInter);

    /// Takes the player from the city straight into that room's draft.
    void Enter(std::string_view roomText);

private:
    void MatchOrCancel();
    void OnMatch(const core::Reply& reply);
    void OnMatching(const core::Reply& reply);
    void FollowRoom(const core::Reply& reply);
    void OnWatch(const core::Reply& reply);
    void OpenLiveBattle(const core::Reply& reply);

    void OpenBp();
    void CloseBp();
    /// To the arena's main panel, and out to the city.
    void Back();
    void BigBack();

    core::Game& game_;
    PvpTeamManager& screen_;
    DraftPanel& draft_;
    FightSeries& series_;
    ui::Node& friendInter;
    core::Poll ismatching;
};

}  // namespace kw::social
