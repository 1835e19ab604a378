/*
 * Carries out the battle's actions, one for each call of Play, which finds the handler by the
 * action's type. A handler cuts the content into fields, mostly at '*', and then changes the
 * board's state, its view or a panel. Where an animation or banner has to finish first, the
 * handler passes it the action from Hold() to call at its end; others use Waittime for a fixed
 * pause or raise state.isParsing. Content that cannot be carried out is rejected by throwing
 * MalformedText.
 */
#include "base/lookup.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/achieve.h"
#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "maps/warchess/board/board_settings.h"
#include "maps/warchess/board/fight_preview.h"
#include "maps/warchess/board/zhanqi_army_manager.h"
#include "maps/warchess/board/zhanqi_map_manager.h"
#include "maps/warchess/board/zhanqi_node_pref.h"
#include "maps/warchess/rules/server_xunlu.h"

namespace kw::maps {
namespace {

constexpr float kLookSeconds = 3, kGuardSeconds = 0.5f, kRecoverySeconds = 0.2f;

// first is the index of x, with y right after it: for "7*3*4" cut at '*', a first of 1 gives {3,
// 4}.
GridPos PlaceIn(const Fields& fields, int first = 0) { return {fields.Int(first), fields.Int(first + 1)}; }

}  // namespace

void ZhanqiMapManager::Play(const ZhanqiAction& action) {
    using Self = ZhanqiMapManager;
    struct Kind {
        std::string_view type;
        Handler play;
    };
    // The keys are the type words as they stand in the action. A new action needs a row here, or
    // Play rejects it.
    static constexpr Kind kKinds[] = {
        {"initmap", &Self::InitMap},
        {"readmap", nullptr},
        {"updatenode", &Self::UpdateNode},
        {"lookmapnode", &Self::LookAtNode},
        {"setcenter", &Self::Centre},
        {"statuschange", &Self::ChangeTurn},
        {"zhanqinewturn", &Self::NewTurn},
        {"timeleapupdate", &Self::UpdateRewinds},
        {"timeleap", &Self::TimeLeap},
        {"findnextself", &Self::FindNextSelf},
        {"addarmy", &Self::AddArmy},
        {"updatearmy", &Self::UpdateArmies},
        {"move", &Self::Move},
        {"daiji", &Self::Wait},
        {"huwei", &Self::Guard},
        {"huweiback", &Self::GuardBack},
        {"zhan", &Self::Clash},
        {"dead", &Self::Die},
        {"addshiqi", &Self::Recover},
        {"beattack", &Self::UnderAttack},
        {"beattackresult", &Self::ShowFight},
        {"zhanqidia", &Self::Talk},
        {"tip", &Self::Tip},
        {"bigtip", &Self::Tip},
        {"zhanqivictiaojian", &Self::ShowConditions},
        {"getachieve", &Self::ShowAchievement},
        {"starnum", &Self::ShowStars},
        {"zhanqivic", &Self::Victory},
        {"zhanqidefeat", &Self::Defeat},
        {"updatezhanqizhuxianjilu", &Self::UpdateProgress},
        {"itemresult", &Self::ShowRewards},
        {"quitzhanqi", &Self::Quit},
    };

    // The battle stands still until the server has the answer, so it must not be lost at a closed gate.
    if (IsComputerRequest(action.type)) return game_.channel.SendWhenOpen(kOrderWord, AnswerComputerRequest(action));
    const Kind* kind = FindRow(kKinds, &Kind::type, action.type);
    if (!kind) throw MalformedText("its type is unknown");
    // A null handler marks a type that is known but asks for nothing here. Without its row it
    // would be thrown out as unknown.
    if (kind->play) (this->*kind->play)(action);
}

// The board and the view of it.

void ZhanqiMapManager::InitMap(const ZhanqiAction& action) {
    view.InitZhanqiMap(action.content);
    player.OrderAccepted();
    settings.UpdateCjNum();
}

void ZhanqiMapManager::UpdateNode(const ZhanqiAction& action) {
    // Parsed into a node of its own, from which only the place and type are taken. The board's
    // node stays the same object and keeps its link to the widget that draws it.
    const ZhanqiNode changed(action.content);
    ZhanqiNode& node = state.zhanqimap->At(changed.pos);
    node.UpdateType(changed.nodetypename);
    node.nodepref->UpdateShow();
}

void ZhanqiMapManager::LookAtNode(const ZhanqiAction& action) {
    const Fields fields(action.content, '*');
    const GridPos place = PlaceIn(fields);
    // The third field is optional: "5*2" only centres on the place, while a third field also plays
    // an arrow there and makes the look last 3 seconds.
    if (fields.Has(2)) state.zhanqimap->At(place).nodepref->PlayTargetArrow(fields.View(2));
    view.SetCenter(place, fields.Has(2) ? kLookSeconds : 0);
}

void ZhanqiMapManager::Centre(const ZhanqiAction& action) { view.SetCenter(PlaceIn(Fields(action.content, ','))); }

// Turns.

void ZhanqiMapManager::ChangeTurn(const ZhanqiAction& action) {
    constexpr TurnStatus kById[] = {TurnStatus::selfturn, TurnStatus::enemyturn, TurnStatus::friendturn};
    // Ids count from 1, so 1 is the player's own turn and 3 the ally's; 4 lies past the table and
    // is rejected.
    const TurnStatus* status = ElementAt(kById, action.id - 1);
    if (!status) throw MalformedText("it names no side's turn");
    SetTurn(*status);
    if (*status == TurnStatus::selfturn) {
        // Armies of every side are freed to act again, not just the player's own.
        for (const auto& army : state.zhanqimap->armys) {
            army->iscanaction = true;
            army->manager->UpdateAction();
        }
    }
    // The banner repeats the title's text, so SetTurn has to run before it.
    CenterShow(title.side.Text());
}

void ZhanqiMapManager::NewTurn(const ZhanqiAction& action) {
    const Fields fields(action.content, '*');
    UpdateTurn(fields.Int(0), fields.Int(1));
}

void ZhanqiMapManager::UpdateRewinds(const ZhanqiAction& action) { rewind.UpdatePoints(action.content); }

// The content holds a value for rewind, the turn and the board. The board is restored first, so
// that the selection at the end picks among the armies it brought back. No turn limit is sent, so
// the present one is kept.
void ZhanqiMapManager::TimeLeap(const ZhanqiAction& action) {
    const Fields fields(action.content, '*');
    const int turn = fields.Int(1);
    view.UpdateZhanqiMap(fields.View(2));
    rewind.Rewound(fields.View(0));
    UpdateTurn(turn, state.turnmax);
    SetTurn(TurnStatus::selfturn);
    state.isParsing = false;
    player.SelectNext();
}

void ZhanqiMapManager::FindNextSelf(const ZhanqiAction&) {
    // Does nothing when no army is selected or when the selected one belongs to another side.
    if (state.currentarmy && state.currentarmy->army->IsOwn()) player.SelectNext();
}

// Armies.

void ZhanqiMapManager::AddArmy(const ZhanqiAction& action) { view.SetCenter(view.AddArmy(action.content).pos); }

void ZhanqiMapManager::UpdateArmies(const ZhanqiAction& action) { view.UpdateArmies(action.content); }

void ZhanqiMapManager::Move(const ZhanqiAction& action) {
    const Fields fields(action.content, '*');
    ZhanqiNode& target = state.zhanqimap->At(PlaceIn(fields));
    ZhanqiArmyManager& token = Token(fields.Int(2));
    // An army that already stands there needs no walk, and leaving before Hold() means that
    // nothing is kept waiting.
    if (&target == token.army->node) return;
    const Cells path = state.Xunlu().GetMovePath(target, *token.army);
    // Clears the search's marks before the path is tested, so they are gone even if the action is
    // rejected.
    view.ClearCosts();
    // Also guards the call of back() below, which needs at least one cell.
    if (path.empty()) throw MalformedText("its army has no way to go");
    view.Move(token, *path.back(), Hold());
}

void ZhanqiMapManager::Wait(const ZhanqiAction& action) {
    const Fields fields(action.content, '*');
    ZhanqiArmyManager& token = Token(fields.Int(0));
    // The army is put on its cell before the token is redrawn, so the token shows the final place.
    // In "7*3*4", army 7 ends at {3, 4}.
    token.army->ChangeNode(state.zhanqimap->At(PlaceIn(fields, 1)));
    token.army->iscanaction = false;
    token.UpdateShow();
    token.UpdateAction();
    player.OrderAccepted();
    if (token.army->IsOwn()) player.SelectNext();
}

void ZhanqiMapManager::Guard(const ZhanqiAction& action) {
    const Fields fields(action.content, '*');
    ZhanqiArmyManager& token = Token(fields.Int(0));
    // The place is a field within a field: "7*3,4" sends army 7 to {3, 4}. The walk gets an empty
    // action, so the pause below sets the pace instead of its end.
    token.Walk({&state.zhanqimap->At(PlaceIn(fields.Cut(1, ',')))}, {});
    // Remembered for GuardBack, which acts only on an army that is out guarding.
    token.ishuweiing = true;
    view.HuweiDepthup(token);
    Waittime(kGuardSeconds);
}

void ZhanqiMapManager::GuardBack(const ZhanqiAction& action) {
    const Fields fields(action.content, '*');
    ZhanqiArmyManager& token = Token(fields.Int(0));
    ZhanqiNode& home = state.zhanqimap->At(PlaceIn(fields.Cut(1, ',')));
    // Tests and clears the flag in one step. A second order to go back, or one without a guard
    // before it, moves nothing and does not lower the depth again.
    if (!std::exchange(token.ishuweiing, false)) return;
    view.HuweiDepthDown();
    token.Walk({&home}, Hold());
}

void ZhanqiMapManager::Clash(const ZhanqiAction& action) {
    const Fields fields(action.content, '*');
    // Kept as a ui::Ref because the target may be gone when the attacker's part ends. resume runs
    // in either case, or the battle would stay held.
    const ui::Ref<ZhanqiArmyManager> zhantarget = &Token(fields.Int(1));
    ZhanqiArmyManager& attacker = Token(fields.Int(0));
    player.fightinfoInter.Hide();
    attacker.Zhan([zhantarget, resume = Hold()] { zhantarget ? zhantarget->ToZhan(resume) : resume(); });
}

void ZhanqiMapManager::Die(const ZhanqiAction& action) { Token(ParseInt(action.content)).Dead(Hold()); }

void ZhanqiMapManager::Recover(const ZhanqiAction& action) {
    // Each piece is a place and a percentage: "3,4,20*5,6,10" shows 20% at {3, 4} and 10% at {5,
    // 6}. Places without an army are skipped.
    for (const std::string& piece : SplitNonEmpty(action.content, '*')) {
        const Fields fields(piece, ',');
        const ZhanqiArmy* army = state.zhanqimap->GetArmyByPos(fields.Int(0), fields.Int(1));
        if (!army) continue;
        army->manager->AddShiqitip(fmt::format("兵力恢复{}%", fields.View(2)));
        army->manager->PlayResAnim();
    }
    // One pause serves all the armies, whose animations run side by side.
    Waittime(kRecoverySeconds);
}

void ZhanqiMapManager::UnderAttack(const ZhanqiAction&) {
    fightResult.ShowUnderAttack();
    state.isParsing = true;
}

void ZhanqiMapManager::ShowFight(const ZhanqiAction& action) {
    fightResult.UpdateFightResultInfo(action.content);
    state.isParsing = true;
}

// Words.

void ZhanqiMapManager::Talk(const ZhanqiAction& action) {
    dialogue.Play(action.content);
    state.isParsing = true;
}

void ZhanqiMapManager::Tip(const ZhanqiAction& action) { game_.tips.OpenBigTip(action.content); }

void ZhanqiMapManager::ShowConditions(const ZhanqiAction& action) {
    const Fields fields(action.content, '*');
    // The leading star marks a condition: BoardBanners::CenterShow puts its heading over a text
    // that starts with one.
    const auto term = [&](int index) { return "*" + fields.Text(index); };
    settings.ShowConditions({term(0), term(1), term(2), term(3)});
    desk.ShowAim(term(0), term(1));
    CenterShow(term(0));
}

void ZhanqiMapManager::ShowAchievement(const ZhanqiAction& action) {
    banners.CenterCjShow(std::make_shared<core::Achieve>(action.content, true), Hold());
}

// The end.

void ZhanqiMapManager::ShowStars(const ZhanqiAction& action) { banners.CenterStarShow(action.content, Hold()); }

void ZhanqiMapManager::Victory(const ZhanqiAction&) { CenterShow("战斗胜利"); }

void ZhanqiMapManager::Defeat(const ZhanqiAction&) {
    CenterShow("战斗失败");
    // With a rewind left the player is asked first; otherwise leaving the battle is queued.
    rewind.HasRewindsLeft() ? rewind.OpenHuisuSure() : QueueQuit();
}

void ZhanqiMapManager::UpdateProgress(const ZhanqiAction& action) { game_.state.UpdateJilus(action.content); }

void ZhanqiMapManager::ShowRewards(const ZhanqiAction& action) {
    state.isParsing = true;
    game_.battle.ShowResult(true, action.content);
}

void ZhanqiMapManager::Quit(const ZhanqiAction&) {
    // Raised before the signal, so that whatever it sets off already finds the flag up.
    state.isParsing = true;
    quit.Emit();
}

}  // namespace kw::maps
