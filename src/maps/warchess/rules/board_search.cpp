/*
 * Searches the board for one army at a time, keeping all working data in the cells themselves. A
 * flood spreads costs outwards from the army, and the cell filters then read those costs, so they
 * are valid only until the next reset or search. The path search instead heads for one target by
 * cost plus estimate, and follows the parent links back. Both begin with a reset, so a path search
 * wipes out the results of a flood.
 */
#include "maps/warchess/rules/board_search.h"

#include <deque>
#include <ranges>

#include "base/log.h"
#include "base/lookup.h"

namespace kw::maps {
namespace {

// A cell whose `A` is this high is never picked, which ends the path search.
constexpr int kHopelessCost = 1000;
constexpr std::size_t kLongestPath = 1000;

/// Links the next cell to the current one if that is the cheapest way known to it.
bool Relax(ZhanqiNode& next, ZhanqiNode& current, const ZhanqiArmy& army) {
    const int cost = current.G + next.NeedMove(army.pro, army);
    // A `G` of 0 means that no way is known yet. Equal costs keep the older parent: a cell at 3 is
    // relinked by a way that costs 2, not by another that costs 3.
    if (next.G != 0 && cost >= next.G) return false;
    next.G = cost;
    next.fatherNode = &current;
    return true;
}

}  // namespace

ZhanqiNode* GetMinANode(const Cells& cells) {
    const auto best = std::ranges::min_element(cells, {}, &ZhanqiNode::A);
    return best != cells.end() && (*best)->A < kHopelessCost ? *best : nullptr;
}

// Runs from the cell back to the start, whose parent is null.
Cells ParentChain(ZhanqiNode& cell, std::size_t most) {
    Cells chain;
    for (ZhanqiNode* link = &cell; link && chain.size() < most; link = link->fatherNode) chain.push_back(link);
    return chain;
}

void BoardSearch::AllReset() {
    if (tells_) LogDebug("allset");
    for (ZhanqiNode& node : map.nodes) {
        node.G = node.H = node.A = 0;
        node.fatherNode = nullptr;
        node.isopen = node.isclose = false;
    }
}

// Goes by where the listed armies stand, not by the `army` pointer of the cell.
bool BoardSearch::IsTheNodeHasArmy(const ZhanqiNode& node) const {
    return FindRow(map.armys, &ZhanqiArmy::node, &node) != nullptr;
}

Cells BoardSearch::Flood(const ZhanqiArmy& army) {
    AllReset();
    Cells closelist;
    for (std::deque openlist{army.node}; !openlist.empty(); openlist.pop_front()) {
        ZhanqiNode& current = *openlist.front();
        // Cells farther than the move in plain distance still pass costs to their neighbours, but
        // those are not queued, which bounds the flood. The cost itself is not checked here;
        // `AffordableCells` does that.
        const bool near = current.Distance(*army.node) <= army.GetMove();
        for (ZhanqiNode* next : current.xianglinnodes) {
            if (next == army.node || !Relax(*next, current, army) || !near) continue;
            if (!std::exchange(next->isopen, true)) openlist.push_back(next);
        }
        // `isopen` means waiting in the queue. Clearing it lets a cell queue again when a cheaper
        // way turns up, while `isclose` keeps it from being listed twice.
        current.isopen = false;
        if (!std::exchange(current.isclose, true)) closelist.push_back(&current);
    }
    return closelist;
}

Cells BoardSearch::AffordableCells(const ZhanqiArmy& army) const {
    Cells cells;
    for (ZhanqiNode& node : map.nodes) {
        // The army's own cell needs its own test, because it has a `G` of 0 just like the cells
        // that the flood never reached.
        if (&node == army.node || (node.G >= 1 && node.G <= army.GetMove())) cells.push_back(&node);
    }
    return cells;
}

Cells BoardSearch::StandableCells(const ZhanqiArmy& army) const {
    Cells cells = AffordableCells(army);
    std::erase_if(cells, [&](const ZhanqiNode* cell) { return cell != army.node && IsTheNodeHasArmy(*cell); });
    return cells;
}

Cells BoardSearch::AttackCells(const ZhanqiArmy& army, const ZhanqiArmy& enemy) const {
    Cells cells = StandableCells(army);
    std::erase_if(cells, [&](const ZhanqiNode* cell) {
        const int distance = cell->Distance(*enemy.node);
        return distance < 1 || distance > army.GetRange();
    });
    return cells;
}

void BoardSearch::SearchToward(const ZhanqiNode& target, const ZhanqiArmy& army) {
    AllReset();
    Cells openlist{army.node};
    for (ZhanqiNode* current = army.node; current && current != &target; current = GetMinANode(openlist)) {
        for (ZhanqiNode* next : current->xianglinnodes) {
            // A closed cell is final: neither its cost nor its parent changes again, and this also
            // keeps the start without a parent.
            if (next->isclose) continue;
            Relax(*next, *current, army);
            next->H = next->GetDistanceH(target);
            next->A = next->G + next->H;
            if (!std::exchange(next->isopen, true)) openlist.push_back(next);
        }
        current->isclose = true;
        std::erase(openlist, current);
    }
}

Cells BoardSearch::GetMovePath(ZhanqiNode& target, const ZhanqiArmy& army) {
    SearchToward(target, army);
    // Empty when nothing linked the target, and also when the army already stands on it. A target
    // given up as too costly may still have a parent, and then the affordable part of the way is
    // returned.
    if (!target.fatherNode) return {};
    Cells path;
    const Cells chain = ParentChain(target, kLongestPath);
    if (tells_) {
        for (const ZhanqiNode* cell : chain) {
            if (cell != army.node) LogDebug("{},{}", cell->pos.x, cell->pos.y);
        }
    }
    // The chain starts at the target, so it is walked backwards. With costs 0, 1, 2 and 4 and a
    // move of 3, the cells at 1 and 2 remain. Held cells, the army's own included, are left out
    // without ending the way, so neighbours in the result need not touch.
    for (ZhanqiNode* cell : chain | std::views::reverse) {
        if (cell->G > army.GetMove()) break;
        if (!IsTheNodeHasArmy(*cell)) path.push_back(cell);
    }
    return path;
}

}  // namespace kw::maps
