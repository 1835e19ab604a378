/*
 * Decides what follows when the queue of a live battle runs empty, and feeds the server's answers
 * back into that queue. HandleTurn offers the turn to the viewer's general, starts a poll, or does
 * both; the replies then queue the next list through Playhead::GetActionList. Between polls,
 * isWaitExcuting lets Tick count towards the next one, and pollInFlight_ keeps a second request
 * from going out while one is unanswered.
 */
#include "battle/playback/turn/turn_exchange.h"

#include "base/lookup.h"
#include "battle/playback/field/field.h"
#include "battle/playback/hud.h"
#include "battle/playback/match.h"
#include "battle/playback/panels/damage_ranking.h"
#include "battle/playback/playhead.h"
#include "battle/playback/turn/player_turn.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "ui/widgets/boxes.h"

namespace kw::battle {
namespace {

constexpr float kPollSeconds = 0.5f, kRetrySeconds = 1;
constexpr int kTurnSeconds = 60, kArenaTurnSeconds = 10;

enum Status { kGoesOn = 1, kMapCleared = 3, kGraded = 4, kClockRuns = 10, kNoClock = 11 };

/// The list only tells what others have done to the enemy.
bool OnlyRefreshesTroops(std::string_view actions, const Match& match) {
    // An empty list would pass too, as all_of holds for no elements; TakePolledActions deals with
    // empty text before it asks.
    return std::ranges::all_of(core::ReadActions(actions), [&](const core::ZhandouAction& action) {
        return action.type == "shuaxinbosshp" || (action.type == "shuaxinhp" && match.Is("pveyuanzheng"));
    });
}

}  // namespace

TurnExchange::TurnExchange(core::Game& game, Playhead& playhead, Field& field, Hud& hud, PlayerTurn& turn,
                           DamageRanking& ranking)
    : game_(game), playhead_(playhead), field_(field), hud_(hud), turn_(turn), ranking_(ranking) {
    game.channel.OnReply("sendexcute", [this](const core::Reply& reply) { OnDecisionReply(reply); });
    game.channel.OnFailure("sendexcute", [this] { OnDecisionFailed(); });
    game.channel.OnReply("teamwaitexcuting", [this](const core::Reply& reply) { OnPollReply(reply); });
    // A failed poll brings no reply to set up the next one, so the wait is started again here.
    game.channel.OnFailure("teamwaitexcuting", [this] {
        pollInFlight_ = false;
        isWaitExcuting = true;
    });
}

void TurnExchange::Reset() {
    pollInFlight_ = isWaitExcuting = false;
    waitExcutingTimer = 0;
    jishitime.reset();
    bysc.reset();
}

bool TurnExchange::IsPolled() const {
    return game_.state.currenTeam || game_.state.currentPvpteam || field_.match.Has(kPolled);
}

bool TurnExchange::IsStranded() const { return !field_.nwj && !IsPolled() && !field_.match.Has(kRetreat); }

void TurnExchange::HandleTurn() {
    if (!playhead_.isCanExcute) {
        // The exchange clears the request, so a list without a turn leads to one poll and not to
        // one for each call.
        if (std::exchange(playhead_.issendwaitexcuting, false)) WaitExcuting();
        return;
    }
    if (turn_.panel.isskillpress) return;
    const bool polled = IsPolled();
    // In a polled battle the acting general may belong to another team, which is then waited for
    // and not offered the turn.
    const bool viewers = field_.nwj && (!polled || field_.nwj->zdwj.teamcode == field_.match.teamcode);
    if (viewers && !turn_.Offer()) return;
    // Cleared only here: after a pressed skill or a refused automatic decision the flag stays set,
    // and the next call tries the turn again.
    playhead_.isCanExcute = false;
    if (polled) WaitExcuting();
}

void TurnExchange::WaitExcuting() {
    isWaitExcuting = false;
    waitExcutingTimer = 0;
    if (!std::exchange(pollInFlight_, true)) game_.channel.SetAction2000("teamwaitexcuting");
}

void TurnExchange::Tick(float seconds) {
    if (!isWaitExcuting || !IsPolled() || playhead_.iszhandouover) return;
    UpdateShengyuTime();
    waitExcutingTimer += seconds;
    if (waitExcutingTimer > kPollSeconds) WaitExcuting();
}

void TurnExchange::UpdateShengyuTime() {
    if (!jishitime) return hud_.ShowTurnClock(std::nullopt);
    const std::int64_t elapsed = game_.state.GetNowTimechuo() - *jishitime;
    // The first reading is credited to the player, who gets the full time from then on. If 8
    // seconds had run at first sight and 20 have run now, 60 + 8 - 20 = 48 are left.
    if (!bysc) bysc = elapsed;
    const int newjishimaxsecond = field_.match.Is("pvpjjc") ? kArenaTurnSeconds : kTurnSeconds;
    const std::int64_t left = newjishimaxsecond + *bysc - elapsed;
    hud_.ShowTurnClock(std::max<std::int64_t>(left, 0));
    // Several ticks may get here with no time left; TimeOut does nothing once automatic mode is
    // on.
    if (left <= 0 && !IsSpectator(game_)) turn_.TimeOut();
}

void TurnExchange::OnDecisionReply(const core::Reply& reply) {
    ApplyGains(reply);
    // In these battles only the gains are taken from this reply; its list and outcome are passed
    // over.
    if (game_.state.currenTeam || field_.match.Has(kPolled) || field_.match.Is("pvpjjc")) return;
    playhead_.GetActionList(reply.pstr, true);
    ApplyOutcome(reply);
}

void TurnExchange::OnDecisionFailed() {
    if (!game_.screens.zhandou.IsShown() || playhead_.IsRecorded()) return;
    // Gives the turn back, so that HandleTurn offers it again. In automatic mode the pause spaces
    // out the attempts, as the decision would otherwise go out again without delay. An existing
    // hold is left alone, because Pause would turn an open one into a timed one.
    playhead_.isCanExcute = true;
    if (game_.state.iszidong && !playhead_.IsHeld()) playhead_.Pause(kRetrySeconds);
}

void TurnExchange::OnPollReply(const core::Reply& reply) {
    pollInFlight_ = false;
    if (!field_.match.Has(kBarePoll)) ApplyGains(reply);
    if (!IsOneOf(reply.actionstatus, kClockRuns, kNoClock)) return TakePolledActions(reply);
    // With kClockRuns the text is the stamp at which the clock started; with kNoClock a clock
    // shown so far is dropped. Neither brings actions, so the poll is repeated.
    jishitime = reply.actionstatus == kClockRuns ? std::optional(ParseInt64(reply.pstr)) : std::nullopt;
    isWaitExcuting = true;
}

void TurnExchange::TakePolledActions(const core::Reply& reply) {
    const bool sharedBoss = field_.match.Has(kSharedBoss);
    if (reply.pstr.empty()) {
        // Nothing else would ever ask again.
        isWaitExcuting = true;
        if (!sharedBoss) ApplyOutcome(reply);
    } else if (sharedBoss && OnlyRefreshesTroops(reply.pstr, field_.match)) {
        // A turn on offer stays open, since End is not called; without canExecute the list is
        // followed by another poll.
        playhead_.GetActionList(reply.pstr, false);
    } else {
        playhead_.GetActionList(reply.pstr, true);
        turn_.End();
        ApplyOutcome(reply);
    }
    if (sharedBoss && !reply.pstr4.empty()) ranking_.UpdatePveBossDmg(RankDamage(reply.pstr4));
}

void TurnExchange::ApplyGains(const core::Reply& reply) {
    game_.state.WujiangChanges(reply.pstr4);
    game_.state.JianghunAdds(reply.pstr5);
}

void TurnExchange::ApplyOutcome(const core::Reply& reply) {
    core::KWManager& state = game_.state;
    // kMapCleared passes both tests and brings a grade and a text, kGraded only the grade, and
    // kGoesOn only the text.
    if (IsOneOf(reply.actionstatus, kMapCleared, kGraded)) state.zhandoupingjia = reply.pstr2;
    if (IsOneOf(reply.actionstatus, kMapCleared, kGoesOn)) mapEndTextArrived.Emit(reply.pstr3);
    if (reply.actionstatus != kMapCleared) return;
    state.pianIndex = state.userziyuan->pianIndex;
    state.zhangjieIndex = state.userziyuan->zhangjieIndex;
}

}  // namespace kw::battle
