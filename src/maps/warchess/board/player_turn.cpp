/*
 * Turns taps on the board into a trial move and, once confirmed, into a text order on the channel.
 * A tap on an army selects it, a tap on a cell or an enemy within reach walks its token there, and
 * the wait button or the preview's attack button sends the order. Until then the army keeps its
 * old node while the token's nowtarget holds the trial cell, so ResetMove() can take the move
 * back. OrderAccepted() clears the choice afterwards.
 */
#include "maps/warchess/board/player_turn.h"

#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "maps/warchess/board/board_hud.h"
#include "maps/warchess/board/board_view.h"
#include "maps/warchess/board/fight_preview.h"
#include "maps/warchess/board/zhanqi_army_manager.h"
#include "maps/warchess/board/zhanqi_node_pref.h"
#include "maps/warchess/rules/zhanqi_action.h"

namespace kw::maps {
namespace {

constexpr int kLastLevelWithHints = 8;

}  // namespace

PlayerTurn::PlayerTurn(ui::Node& screen, core::Game& game, BoardState& state, BoardView& view, BoardDesk& desk)
    : fightinfoInter(screen.Add<FightPreview>([this] { SelfAttack(); })),
      game_(game),
      state_(state),
      view_(view),
      desk_(desk) {
    view.tokenPressed.Connect([this](ZhanqiArmyManager& token) { OnClickToken(token); });
    view.cellPressed.Connect([this](ZhanqiNodePref& cell) { OnClickCell(cell); });
    view.marginPressed.Connect([this] { ClickBianyuan(); });
    desk.daijibtn.OnTap([this] { OnClickDaiji(); });
    desk.turnOver.OnTap([this] { TurnOver(); });
}

bool PlayerTurn::TakesTaps() const {
    const bool walking = state_.currentarmy && state_.currentarmy->IsMoving();
    return state_.turnstatus == TurnStatus::selfturn && !state_.isParsing && !walking;
}

ZhanqiArmyManager* PlayerTurn::Mover() const {
    ZhanqiArmyManager* token = state_.currentarmy;
    return state_.caozuostatus == InputStatus::choosingmovenode && token && token->army->AwaitsOrders() ? token
                                                                                                        : nullptr;
}

void PlayerTurn::SelectNext() {
    const ZhanqiArmy* army = state_.zhanqimap->FirstAwaitingOrders();
    if (!army) return;
    OnClickToken(*army->manager);
    view_.SetCenter(army->pos);
}

void PlayerTurn::OnClickToken(ZhanqiArmyManager& token) {
    if (!TakesTaps()) return;
    const ZhanqiArmy& army = *token.army;
    desk_.UpdateShowTheArmy(army);
    desk_.UpdateDxing(*army.node);
    view_.CloseChooseTags();

    ZhanqiArmyManager* mover = Mover();
    if (mover && army.IsEnemy() && army.node->nodepref->IsCanAttack()) {
        // The search is given nowtarget, as the token may already have made a trial move. With no
        // cell to attack from, the tap leaves the selection as it is.
        ZhanqiNode* from = state_.Xunlu().FindANodeCanAttack(*mover->army, army, *mover->nowtarget);
        if (from) TryMove(*from, token.army);
        return;
    }
    // An earlier trial move is undone before the next army is chosen; without a mover there are
    // just tags to clear.
    mover ? ResetMove() : view_.ClearMoveTag();
    Choose(token);
}

void PlayerTurn::Choose(ZhanqiArmyManager& token) {
    view_.Select(&token);
    view_.ShowCanmove(*token.army);
    if (token.army->teamcode > ZhanqiArmy::kPlayerSide) return desk_.HidenDaijibtn();
    // An army of the player's that has already acted gets this status too; Mover() then returns
    // null, so no walk starts.
    state_.caozuostatus = InputStatus::choosingmovenode;
    desk_.ShowDaijiBtn(!game_.screens.yindao.IsShown() && game_.state.userziyuan->lv <= kLastLevelWithHints);
}

void PlayerTurn::OnClickCell(ZhanqiNodePref& cell) {
    if (!TakesTaps()) return;
    desk_.HideArmy();
    desk_.UpdateDxing(cell.node);
    if (state_.caozuostatus == InputStatus::choosingman) {
        view_.CloseChooseTags();
        return cell.OpenChooseTag();
    }
    const ZhanqiArmyManager* mover = Mover();
    // With GetMove() at 4, a G of 3 starts a walk, while 0 and 5 lead to ResetMove().
    const bool withinReach = mover && cell.node.G != 0 && cell.node.G <= mover->army->GetMove();
    withinReach ? TryMove(cell.node, nullptr) : ResetMove();
}

void PlayerTurn::ClickBianyuan() {
    desk_.HideDetails();
    ResetMove();
}

void PlayerTurn::TryMove(ZhanqiNode& target, std::shared_ptr<ZhanqiArmy> enemy) {
    // Callers have checked Mover() first, so there is a selected token here.
    ZhanqiArmyManager& token = *state_.currentarmy;
    // A null enemy clears the last target, so a walk to a bare cell opens no preview.
    targetenemy = std::move(enemy);
    view_.HideMovLujing();
    view_.Move(token, target, [this, &token] {
        // HiddenMovetag() can drop the choice while the token is still walking, and then the
        // arrival must not open a preview or draw a path.
        if (Mover() != &token) return;
        if (targetenemy) fightinfoInter.UpdateFightInfo(*token.army, *token.nowtarget, *targetenemy);
        view_.ShowMovLujing(*token.army->node, *token.nowtarget);
    });
}

void PlayerTurn::ResetMove() {
    if (state_.currentarmy) state_.currentarmy->BackOldNode();
    HiddenMovetag();
}

void PlayerTurn::HiddenMovetag() {
    view_.ClearMoveTag();
    state_.caozuostatus = InputStatus::choosingman;
    desk_.HidenDaijibtn();
}

void PlayerTurn::OrderAccepted() {
    HiddenMovetag();
    fightinfoInter.Hide();
    targetenemy = nullptr;
}

void PlayerTurn::OnClickDaiji() {
    const ZhanqiArmyManager* token = state_.currentarmy;
    // In mid-walk the token may be passing over a friend's cell.
    if (state_.caozuostatus != InputStatus::choosingmovenode || !token || token->IsMoving()) return;
    // A token that has not moved has its own cell as nowtarget, so it waits in place. Cell (3, 5)
    // and idcode 12 give "playermoveanddaiji,3,5,12"; the attack order puts the idcode first
    // instead.
    const GridPos to = token->nowtarget->pos;
    Order(fmt::format("playermoveanddaiji,{},{},{}", to.x, to.y, token->army->idcode));
}

void PlayerTurn::SelfAttack() {
    const ZhanqiArmyManager* token = state_.currentarmy;
    if (!token || !targetenemy) return;
    const GridPos from = token->nowtarget->pos;
    Order(fmt::format("moveandattack,{},{},{},{}", token->army->idcode, from.x, from.y, targetenemy->idcode));
}

void PlayerTurn::TurnOver() {
    if (state_.turnstatus != TurnStatus::selfturn) return;
    // Takes back a move that was never ordered, and stops the selected token if it is still
    // walking, before the turn ends.
    ResetMove();
    Order("zhanqiturnover");
}

void PlayerTurn::Order(std::string_view arguments) { game_.channel.SetAction2000(kOrderWord, arguments); }

}  // namespace kw::maps
