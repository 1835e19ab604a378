/*
 * Turns the player's taps, or the automatic strategy, into one decision for the acting general and
 * sends it to the server. Offer opens the turn, and Decide closes it through End once the channel
 * has taken the command; otherwise the turn stays open. A false result from Offer tells the caller
 * to try again, while a refusal after a tap on an automatic mode button is kept in decisionOwed_
 * and repeated by Tick.
 */
#include "battle/playback/turn/player_turn.h"

#include "base/lookup.h"
#include "battle/playback/field/field.h"
#include "battle/playback/hud.h"
#include "battle/playback/match.h"
#include "battle/playback/playhead.h"
#include "battle/playback/turn/army_strip.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/popup_guard.h"
#include "core/shell/screens.h"
#include "core/shell/tutorial_port.h"
#include "core/state/kw_manager.h"
#include "platform/device.h"
#include "ui/widgets.h"

namespace kw::battle {
namespace {

constexpr float kNormalSpeed = 0.5f, kFastSpeed = 0.8f;
constexpr int kLastGuidedLevel = 9, kProfessionLesson = 3;

/// A guide that is offered once, at that general's first turn.
struct StratagemGuide {
    std::string_view general, storedKey, guide;
};

constexpr StratagemGuide kGuides[] = {{"张飞", "jingongmoulue", "进攻谋略引导"},
                                      {"陈宫", "fangshoumoulue", "防守谋略引导"}};

}  // namespace

PlayerTurn::PlayerTurn(core::Game& game, Playhead& playhead, Field& field, Hud& hud, ui::Node& screen)
    : panel(game, field, hud),
      strategy(game, field, hud, screen),
      game_(game),
      playhead_(playhead),
      field_(field),
      hud_(hud),
      army_(hud.commands, field) {
    hud.zidongbtn.OnTap([this] { SetZidong(); });
    hud.quxiaozidongbtn.OnTap([this] { SetZidong(); });
    hud.spdbtn.OnTap([this] { ChangeSpd(); });
    field.tapped.Connect([this](Figure& figure) { OnClickPerson(figure); });
}

void PlayerTurn::Open() {
    core::KWManager& state = game_.state;
    if (field_.match.Has(kStartsManual)) state.iszidong = false;
    hud_.ShowSpeed(state.zonghitspd != kNormalSpeed, false);
    // Others wait for these battles, so they start fast.
    if (!speedChosen_ && (state.currenTeam || field_.match.Is("pvpjjc"))) ChangeSpd();
    strategy.Open();
    // Also drops a decision that may still be owed from an earlier battle.
    End();
}

void PlayerTurn::Tick() {
    if (decisionOwed_ && IsWaiting()) DecideAutomatically();
}

bool PlayerTurn::IsWaiting() const { return field_.nwj && field_.nwj->isActioning; }

bool PlayerTurn::Offer() {
    OfferGuides();
    hud_.allui.Show();
    panel.UpdateZhandouUI();
    UpdateDock();
    return !game_.state.iszidong || DecideAutomatically();
}

void PlayerTurn::OfferGuides() {
    const core::KWManager& state = game_.state;
    const bool alone = !state.currenTeam && !state.currentPvpteam && !field_.match.Has(kPolled);
    // The exchange uses up the one chance even when the item count does not match. `alone` is
    // tested first, so that a team battle does not spend it.
    if (alone && !std::exchange(isopenzhiyekezhi, true) && state.GetDaojuNumByName("引导") == kProfessionLesson) {
        game_.battle.OpenZhiyekezhiInter();
    }
    const StratagemGuide* guide = FindRow(kGuides, &StratagemGuide::general, field_.nwj->zdwj.name);
    if (!guide || state.userziyuan->lv > kLastGuidedLevel || game_.device.keys.GetInt(guide->storedKey) != 0) return;
    // Stored before the screen is checked, so the guide counts as given even when another one is
    // showing and it does not start.
    game_.device.keys.SetInt(guide->storedKey, 1);
    if (!game_.screens.yindao.IsShown()) game_.tutorial.Start(guide->guide);
}

void PlayerTurn::End() {
    decisionOwed_ = false;
    panel.Close();
    UpdateDock();
}

bool PlayerTurn::Decide(std::string_view decision) {
    const bool sent =
        game_.channel.SetAction2000("sendexcute", fmt::format("{},{}", field_.nwj->zdwj.poscode, decision));
    if (sent) End();
    return sent;
}

// The two commas leave the skill and the target empty: position 2 without priorities sends "2,,,"
// followed by the strategy code and ",0,0".
bool PlayerTurn::DecideAutomatically() { return Decide(",," + strategy.GetNowWjZidongcelue(*field_.nwj)); }

void PlayerTurn::OnClickPerson(Figure& figure) {
    // In automatic mode a tap sets a priority even while no general waits; the checks below
    // concern only a decision by hand.
    if (game_.state.iszidong) strategy.TogglePriority(figure);
    if (game_.guard.IsFriendInterActive() || !IsWaiting() || !panel.IsTarget(figure)) return;
    Decide(fmt::format("{},{}", panel.nowskill.skillname, figure.zdwj.poscode));
}

void PlayerTurn::TimeOut() {
    // SetZidong toggles, so without the test of the mode a timeout would switch automatic mode off
    // again.
    if (!game_.state.iszidong && IsWaiting()) SetZidong();
}

void PlayerTurn::SetZidong() {
    // Runs before the mode flips, so a tap that switches automatic mode off also decides for the
    // waiting general.
    if (IsWaiting()) decisionOwed_ = !DecideAutomatically();
    // Holding this item forbids automatic mode.
    game_.state.iszidong = !game_.state.iszidong && game_.state.GetDaojuNumByName("自动") <= 0;
    UpdateDock();
}

void PlayerTurn::StopAutomatic() {
    game_.state.iszidong = false;
    UpdateDock();
}

void PlayerTurn::ChangeSpd() {
    const bool fast = game_.state.zonghitspd == kNormalSpeed;
    game_.state.zonghitspd = fast ? kFastSpeed : kNormalSpeed;
    hud_.ShowSpeed(fast, true);
    // Open reaches this line too when it starts a battle fast, so a later Open leaves the speed as
    // it is.
    speedChosen_ = true;
}

void PlayerTurn::UpdateDock() {
    const bool automatic = game_.state.iszidong, choosing = panel.wujianginfoframe.IsSwitchedOn();
    hud_.zidongbtn.SetShown(!automatic);
    hud_.quxiaozidongbtn.SetShown(automatic);
    strategy.zidongcelue.SetShown(automatic && !choosing && !playhead_.IsRecorded());
    // Reads the switch that the line above has just set, so it must come after it. The strip shows
    // only while neither the turn panel's frame nor the strategy dock is switched on.
    army_.node.SetShown(!choosing && !strategy.zidongcelue.IsSwitchedOn());
}

}  // namespace kw::battle
