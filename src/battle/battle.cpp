/*
 * Builds the parts of a battle and wires them to the rest of the game, so that the end of a
 * playback reaches exploration, the arena or war chess. The callbacks hold plain pointers and
 * references, so the maps and social objects must still exist whenever playback calls them.
 */
#include "battle/battle.h"

#include "battle/lineup/chuzhanzhunbei_manager.h"
#include "battle/lineup/launch_replies.h"
#include "battle/lineup/profession_charts.h"
#include "battle/playback/zhandou_manager.h"
#include "battle/reports/replay_replies.h"
#include "battle/result/zhandou_result_manager.h"
#include "maps/exploration/zhandou_map_manager.h"
#include "maps/maps.h"
#include "maps/warchess/war_chess.h"
#include "social/alliance/alliance.h"
#include "social/alliance/alliance_fights.h"
#include "social/arena/arena.h"
#include "social/arena/fight_series.h"
#include "social/social.h"

namespace kw::battle {

Battle::Battle(core::Game& game, generals::Generals&, maps::Maps& maps, campaigns::Campaigns&, social::Social& social,
               city::City&)
    : charts(std::make_unique<ProfessionCharts>(game)),
      lineUp(std::make_unique<ChuzhanzhunbeiManager>(game)),
      result(std::make_unique<ZhandouResultManager>(game)),
      playback(std::make_unique<ZhandouManager>(game)) {
    FollowLaunches(game, *lineUp);
    FollowReplays(game);
    // Reads playback at each call, so the answer follows the current match; a teamcode of 0 gives
    // none. It captures this, so the Battle must stay at its address.
    result->teamcode = [this]() -> std::optional<int> {
        return playback->match.teamcode == 0 ? std::nullopt : std::optional(playback->match.teamcode);
    };
    maps::MapFlow& exploration = maps.exploration->flow;
    playback->exchange.mapEndTextArrived.Connect(std::bind_front(&maps::MapFlow::SetVictoryDialogue, &exploration));
    playback->end.mapBattleEnded.Connect(std::bind_front(&maps::MapFlow::ReturnFromBattle, &exploration));
    // Binds to the fights object that exists now, so that object must not be replaced while the
    // callback can still run.
    playback->hud.siegeSecondsLeft = [&fights = *social.alliance->fights](bool expedition) {
        return expedition ? fights.ExpeditionSecondsLeft() : fights.AssaultSecondsLeft();
    };
    playback->end.roomBattleEnded.Connect(
        std::bind_front(&social::FightSeries::RecordWinner, social.arena->series.get()));
    // Looks up the board only when the replay ends, unlike the exploration flow, whose address is
    // taken at once.
    playback->end.warChessReplayEnded.Connect([&maps] { maps.warChess->board.fightResult.CloseHuifangInter(); });
}

Battle::~Battle() = default;

}  // namespace kw::battle
