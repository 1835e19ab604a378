#pragma once

#include <vector>

#include "maps/warchess/rules/zhanqi_map.h"

namespace kw::maps {

using Cells = std::vector<ZhanqiNode*>;

/// The reach flood and the path search that the player's and the computer's armies share. Both leave their costs
/// and parent links in the cells. The server acts on the results, so the order in which ties break is fixed.
class BoardSearch {
public:
    /// A search that tells its resets and the ways it finds writes them to the debug log.
    explicit BoardSearch(ZhanqiMap& board, bool tells = false) : map(board), tells_(tells) {}

    void AllReset();
    bool IsTheNodeHasArmy(const ZhanqiNode& node) const;
    /// The free cells, in walking order, of that part of the army's way to the target which it can afford.
    Cells GetMovePath(ZhanqiNode& target, const ZhanqiArmy& army);

    ZhanqiMap& map;

protected:
    /// Returns the cells that it went through, in the order in which it first left each.
    Cells Flood(const ZhanqiArmy& army);
    /// After a flood: the army's own cell and the cells within its move, held by other armies or not, in grid order.
    Cells AffordableCells(const ZhanqiArmy& army) const;
    /// Those of them that are free, and its own.
    Cells StandableCells(const ZhanqiArmy& army) const;
    /// After a flood: those of them from which the enemy is in range.
    Cells AttackCells(const ZhanqiArmy& army, const ZhanqiArmy& enemy) const;

private:
    bool tells_;

    void SearchToward(const ZhanqiNode& target, const ZhanqiArmy& army);
};

/// The first cell with the smallest `A`; null when none is below the bound at which a search gives up.
ZhanqiNode* GetMinANode(const Cells& cells);
/// The cell and its chain of parents, that many cells at most.
Cells ParentChain(ZhanqiNode& cell, std::size_t most);

}  // namespace kw::maps
