/*
 * Builds the parts of the arena and wires them together, from the main screen to the invitations.
 */
#include "social/arena/arena.h"

#include "social/arena/arena_ranking.h"
#include "social/arena/arena_room.h"
#include "social/arena/draft_panel.h"
#include "social/arena/exercise_reports.h"
#include "social/arena/fight_series.h"
#include "social/arena/pvp_team_manager.h"
#include "social/arena/soul_tuning.h"
#include "social/arena/spar_invitation.h"
#include "social/friends/friends.h"
#include "social/friends/friends_manager.h"
#include "ui/widgets/page.h"

namespace kw::social {

// The order of the members is the order of dependence: the screen comes first, the room takes the
// draft and the series, and spar takes the room. The friends' screen must already exist.
Arena::Arena(core::Game& game, Friends& friends)
    : screen(std::make_unique<PvpTeamManager>(game)),
      ranking(std::make_unique<ArenaRanking>(game, *screen)),
      reports(std::make_unique<ExerciseReports>(game, *screen)),
      tuning(std::make_unique<SoulTuning>(game, *screen)),
      draft(std::make_unique<DraftPanel>(game, screen->pvpteam)),
      series(std::make_unique<FightSeries>(game, screen->pvpteam)),
      room(std::make_unique<ArenaRoom>(game, *screen, *draft, *series, friends.screen->friendInter)),
      spar(std::make_unique<SparInvitation>(game, *room, friends.screen->friendInter)) {}

// Defined here, where the member types are complete, as unique_ptr needs for deletion.
Arena::~Arena() = default;

}  // namespace kw::social
