#pragma once

#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::social {

class PvpRankPref;
class PvpTeamManager;
class RankRow;

/// The arena's ten best players, over the player's own place.
class ArenaRanking {
public:
    ArenaRanking(core::Game& game, PvpTeamManager& screen);

private:
    void OnClickRank();
    void Rank(std::string_view info);

    core::Game& game_;
    PvpTeamManager& screen_;
    ui::Page& mainrank;
    ui::List<PvpRankPref>& rankGrid;
    RankRow& own_;
};

}  // namespace kw::social
