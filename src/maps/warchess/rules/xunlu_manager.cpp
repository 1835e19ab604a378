/*
 * Works out what an army can reach and strike, for display and for picking a cell to attack from.
 * A separate flood with its own cost field measures reach from any cell with a given move, leaving
 * `G` untouched, though it shares the parent links and flags with the other searches.
 */
#include "maps/warchess/rules/xunlu_manager.h"

#include <deque>

#include "base/lookup.h"

namespace kw::maps {

Reach XunluManager::ShowCanmove(const ZhanqiArmy& army) {
    // Has to run first: the two cell lists read the costs that it leaves.
    Cells searched = Flood(army);
    Reach reach{StandableCells(army), AffordableCells(army), {}, std::move(searched)};
    for (ZhanqiNode& node : map.nodes) {
        const auto strikes = [&](const ZhanqiNode* from) { return from->Distance(node) <= army.GetRange(); };
        // Lists cells with or without an army. The army's own cell counts as movable, so strikes
        // without moving are included.
        if (!IsIn(&node, reach.movable) && std::ranges::any_of(reach.movable, strikes)) {
            reach.attackable.push_back(&node);
        }
    }
    return reach;
}

// Relies on a flood for the same army having been run. Ties in distance go to the first cell in
// grid order.
ZhanqiNode* XunluManager::FindANodeCanAttack(const ZhanqiArmy& army, const ZhanqiArmy& targetenemy,
                                             const ZhanqiNode& nownode) const {
    const Cells cells = AttackCells(army, targetenemy);
    if (cells.empty()) return nullptr;
    return *std::ranges::min_element(cells, {}, [&](const ZhanqiNode* cell) { return cell->Distance(nownode); });
}

void XunluManager::FNodeAllReset() {
    for (ZhanqiNode& node : map.nodes) {
        node.fatherNode = nullptr;
        node.noShowG = 0;
        node.isopen = node.isclose = false;
    }
}

void XunluManager::XunluNoShow(ZhanqiNode& from, int move, std::string_view pro, const ZhanqiArmy& army) {
    FNodeAllReset();
    for (std::deque openlist{&from}; !openlist.empty(); openlist.pop_front()) {
        ZhanqiNode& current = *openlist.front();
        for (ZhanqiNode* next : current.xianglinnodes) {
            if (next->isclose) continue;
            next->fatherNode = &current;
            next->noShowG = current.noShowG + next->NeedMove(pro, army);
            // With a move of 3, stepping from cost 2 onto a cell that needs 2 gives 4, so that
            // cell is closed without being queued. A closed cell is therefore not always within
            // reach; `noShowG` has to be compared too.
            if (next->noShowG > move) {
                next->isclose = true;
            } else if (!std::exchange(next->isopen, true)) {
                openlist.push_back(next);
            }
        }
        current.isclose = true;
    }
}

}  // namespace kw::maps
