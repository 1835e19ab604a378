#pragma once

#include <memory>

#include "maps/warchess/board/board_state.h"
#include "ui/fwd.h"
#include "ui/node.h"

namespace kw::core {
struct Game;
}

namespace kw::maps {

class BoardDesk;
class BoardView;
class FightPreview;

/// The player's own turn: choosing an army, trying a move, and giving the orders. A move is local until it is ordered.
class PlayerTurn {
public:
    PlayerTurn(ui::Node& screen, core::Game& game, BoardState& state, BoardView& view, BoardDesk& desk);

    /// Selects the first of the player's armies that may act, if there is one, and scrolls to it.
    void SelectNext();
    /// Forgets the choice of an army, but leaves its token where it has walked to.
    void HiddenMovetag();
    /// The same, and closes the preview: the order has been carried out.
    void OrderAccepted();

    void OnClickDaiji();
    void SelfAttack();
    void TurnOver();

    FightPreview& fightinfoInter;

private:
    void OnClickToken(ZhanqiArmyManager& token);
    void OnClickCell(ZhanqiNodePref& cell);
    void ClickBianyuan();
    bool TakesTaps() const;
    /// The token of the player's army whose move is being chosen, if it may still act; else null.
    ZhanqiArmyManager* Mover() const;
    void Choose(ZhanqiArmyManager& token);
    /// Walks the selected token there; on its arrival the preview opens against the enemy, if one is given.
    void TryMove(ZhanqiNode& target, std::shared_ptr<ZhanqiArmy> enemy);
    void ResetMove();
    void Order(std::string_view arguments);

    core::Game& game_;
    BoardState& state_;
    BoardView& view_;
    BoardDesk& desk_;
    std::shared_ptr<ZhanqiArmy> targetenemy;
};

}  // namespace kw::maps
