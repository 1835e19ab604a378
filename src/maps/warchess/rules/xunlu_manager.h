#pragma once

#include "maps/warchess/rules/board_search.h"

namespace kw::maps {

/// The cells to mark for a selected army, each list in grid order.
struct Reach {
    /// Where it can stand.
    Cells movable;
    /// Every cell within its move, those held by other armies too: all are marked as reached.
    Cells affordable;
    /// The cells, other than where it can stand, that it can strike from there. Their mark replaces the first.
    Cells attackable;
    /// Every cell that the flood went through, marked or not: each shows what it costs.
    Cells searched;
};

/// The path search (xunlu) of the board on the screen.
class XunluManager : public BoardSearch {
public:
    explicit XunluManager(ZhanqiMap& board) : BoardSearch(board, true) {}

    Reach ShowCanmove(const ZhanqiArmy& army);
    /// After `ShowCanmove`: the cell nearest to `nownode` from which the army can strike the enemy, or null.
    ZhanqiNode* FindANodeCanAttack(const ZhanqiArmy& army, const ZhanqiArmy& targetenemy,
                                   const ZhanqiNode& nownode) const;
    /// Links the cells around `from` back to it, and leaves the costs of the last flood alone.
    void XunluNoShow(ZhanqiNode& from, int move, std::string_view pro, const ZhanqiArmy& army);

private:
    void FNodeAllReset();
};

}  // namespace kw::maps
