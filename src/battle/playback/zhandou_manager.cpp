/*
 * Owns the parts of the battle screen and drives them from its show, hide and frame events. Open
 * reads the start text into `match` and the first actions into `playhead`; Update then ticks the
 * parts each frame and, unless the playhead is held, lets ParseActionList play an action or ask
 * `exchange` for the turn. Close resets the parts for the next battle. `match` is shared by
 * reference with the playhead and the field, so a new battle is assigned into it.
 */
#include "battle/playback/zhandou_manager.h"

#include "base/log.h"
#include "base/lookup.h"
#include "battle/playback/action_types.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/kw_zhujiemian.h"
#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/popup_guard.h"
#include "core/shell/screens.h"
#include "core/shell/signals.h"
#include "core/shell/tutorial_port.h"
#include "core/state/kw_manager.h"
#include "ui/widgets.h"

namespace kw::battle {
namespace {

constexpr int kFirstBattleTask = 12;

// All three tests must hold. The chapter's count is looked up under a name built from its number:
// with `piannow` 3 it is "战役3", and it must still be below `zhangjienow`.
bool IsFirstVisit(const core::KWManager& state) {
    return state.piannow >= state.GetDaojuNumByName("战役") && !IsOneOf(state.zynandul, "精锐", "英雄") &&
           state.GetDaojuNumByName(fmt::format("战役{}", state.piannow)) < state.zhangjienow;
}

bool IsDeath(const core::ZhandouAction& action) { return action.type == "dead" && action.aposcode <= kLastPosition; }

}  // namespace

// The parts are built in the order the class declares them, and later ones take references to
// earlier ones, so moving a declaration can hand out a part that is not built yet.
ZhandouManager::ZhandouManager(core::Game& game)
    : game(game),
      playhead(game, match),
      ground(game.screens.zhandou.Add<ui::Panel>("ground")),
      hud(game, game.screens.zhandou),
      field(game, match, ground, hud.atzero),
      boss(field, hud),
      ranking(hud.allui),
      turn(game, playhead, field, hud, game.screens.zhandou),
      exchange(game, playhead, field, hud, turn, ranking),
      duel(hud.allui, game.screens.zhandou),
      dialogue(playhead, field, game.screens.zhandou),
      announcements(game, game.screens.zhandou),
      intelligence(game, field, hud, game.screens.zhandou),
      choice(game, playhead, game.screens.zhandou),
      bagua(game, game.screens.zhandou, [this] { end.Reach({}); }),
      event(game),
      end(game, playhead, field, dialogue, game.screens.zhandou) {
    game.screens.zhandou.WhenShown([this] { Open(); });
    game.screens.zhandou.WhenHidden([this] { Close(); });
    game.screens.zhandou.EachFrame([this](float seconds) { Update(seconds); });
    // Only `this` is captured, so the member has to be named through it; a bare `game` would mean
    // the constructor's parameter.
    hud.chetuibtn.OnTap(game.guard.Guarded([this] { this->game.channel.Chetui(); }));

    game.signals.battleBannerFaded.Connect([this] { playhead.Release(); });
    game.battle.GetActionList.Connect(std::bind_front(&Playhead::GetActionList, &playhead));
    game.battle.ShowDia.Connect(std::bind_front(&Announcements::ShowDia, &announcements));
}

void ZhandouManager::Open() {
    core::KWManager& state = game.state;
    playhead.Reset();
    exchange.Reset();
    // The match is blanked before reading, so that after a failure the screen opens on an empty
    // match and not on the last battle's.
    match = {};
    const bool read = Attempt("Opening a battle", [&] {
        Init(state.zhandoustr);
        playhead.GetActionList(playhead.IsRecorded() ? state.zhandouactions : state.zhandoustartaction, true);
    });
    // The start action is used up even when reading failed, so it cannot be played again by the
    // next battle.
    state.zhandoustartaction.clear();

    field.ShowGround();
    hud.Open(match);
    boss.InitBossSkill();
    ranking.Open(match.Has(kSharedBoss) && !state.currenTeam, boss.booshpG.IsSwitchedOn());
    turn.Open();
    // Abandon waits until the parts have been opened, because they are opened after a failed
    // reading as well.
    if (!read) return end.Abandon();

    const bool firstBattle = state.userzhujiemian && state.userzhujiemian->currenttask.id == kFirstBattleTask;
    if (firstBattle && !game.screens.yindao.IsShown()) game.tutorial.Start("战斗引导一");
}

void ZhandouManager::Init(std::string_view startText) {
    match = Match(startText);
    iszhanyidia = match.Is("pvezhanyi") && IsFirstVisit(game.state);
    field.Post(match.OpeningUnits(startText));
}

void ZhandouManager::Close() {
    game.state.ishuifang = false;
    playhead.Reset();
    turn.End();
    field.Clear();
    duel.Reset();
    dialogue.Close();
    announcements.Reset();
    intelligence.Back();
    choice.Close();
    bagua.Close();
    end.Reset();
}

void ZhandouManager::Update(float seconds) {
    hud.Tick();
    exchange.Tick(seconds);
    turn.Tick();
    field.Tick(seconds);
    boss.Tick();
    // A held playhead only counts on; no action is taken from the list in that frame.
    playhead.IsHeld() ? playhead.Tick(seconds) : ParseActionList();
    turn.RefreshArmy();
}

// Nothing moves while the battle is over, the field is busy, or the result or an event is showing.
// While someone is falling, only another death may follow: of two deaths and an attack, the second
// death can start during the first fall, but the attack waits.
void ZhandouManager::ParseActionList() {
    if (playhead.iszhandouover || field.IsBusy() || game.screens.zhandouresult.IsShown() || event.IsShown()) return;
    if (!playhead.zdactionList.empty()) {
        // Those who die together fall together, and are seen to fall before anything else happens.
        if (field.IsAnyoneFalling() && !IsDeath(playhead.zdactionList.front())) return;
        exchange.ActionTaken();
        PlayNextAction(*this);
    } else if (playhead.IsRecorded() || exchange.IsStranded()) {
        // The list has run out and the battle is not over. A recording has no further turns to ask
        // for, and a stranded exchange is given up likewise.
        LogWarning("A battle stopped short of its end");
        end.Abandon();
    } else {
        exchange.HandleTurn();
    }
}

}  // namespace kw::battle
