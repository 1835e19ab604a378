#pragma once

#include <memory>

namespace kw::core {
struct Game;
}

namespace kw::social {

class ArenaRanking;
class ArenaRoom;
class DraftPanel;
class ExerciseReports;
class FightSeries;
class PvpTeamManager;
class SoulTuning;
class SparInvitation;
struct Friends;

/// The arena: the player's standing, and the two-player rooms with their draft and their series of fights.
struct Arena {
    Arena(core::Game& game, Friends& friends);
    ~Arena();

    const std::unique_ptr<PvpTeamManager> screen;
    const std::unique_ptr<ArenaRanking> ranking;
    const std::unique_ptr<ExerciseReports> reports;
    const std::unique_ptr<SoulTuning> tuning;
    const std::unique_ptr<DraftPanel> draft;
    const std::unique_ptr<FightSeries> series;
    const std::unique_ptr<ArenaRoom> room;
    const std::unique_ptr<SparInvitation> spar;
};

}  // namespace kw::social
