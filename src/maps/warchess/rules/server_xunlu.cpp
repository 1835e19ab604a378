/*
 * Decides the move of a computer army and words it as an answer. The request's type selects a row
 * of the stance table, its content supplies the board, the army and, for some stances, a target
 * cell. The chosen stance runs floods or path searches on that temporary board and returns a cell
 * with an optional enemy. Whatever the stance, the answer takes one of two forms, an attack if
 * there is an enemy and a move if not.
 */
#include "maps/warchess/rules/server_xunlu.h"

#include <fmt/format.h>

#include "base/lookup.h"
#include "maps/warchess/rules/zhanqi_action.h"

namespace kw::maps {
namespace {

struct Stance {
    std::string_view type;
    bool hasTarget;
    /// Without a target, the cell is the army's own.
    Decision (*decide)(ServerXunlu&, ZhanqiNode& cell);
};

// Serves both `IsComputerRequest` and `AnswerComputerRequest`, so a type that is recognised can
// also be answered.
constexpr Stance kStances[] = {
    {"jianshouattack", false, [](ServerXunlu& s, ZhanqiNode& cell) { return s.FindCanAttackArmy(cell); }},
    {"fanweiattack", false, [](ServerXunlu& s, ZhanqiNode&) { return s.FindANodeCanAttack(); }},
    {"chongfeng", false, [](ServerXunlu& s, ZhanqiNode&) { return s.FindANodeCanAttackChongfeng(); }},
    {"dingdianchongfeng", true, [](ServerXunlu& s, ZhanqiNode& cell) { return s.FindNodeDingdianChongfeng(cell); }},
    {"dingdianjingong", true, [](ServerXunlu& s, ZhanqiNode& cell) { return s.FindNodeDingdianJingong(cell); }},
    {"zhidingcisha", true, [](ServerXunlu& s, ZhanqiNode& cell) { return s.FindNodeZhidingcisha(cell); }},
};

GridPos ReadTarget(const Fields& place) { return {place.Int(0), place.Int(1)}; }

}  // namespace

// Among equals the army listed first wins, since a later one has to be strictly better. Null stays
// null until an enemy turns up.
const ZhanqiArmy* ServerXunlu::Better(const ZhanqiArmy* best, const ZhanqiArmy& candidate) const {
    if (candidate.IsTeamMate(army_)) return best;
    return !best || army_.GetKezhixishu(candidate) > army_.GetKezhixishu(*best) ? &candidate : best;
}

// Takes the best so far and hands it on, so that one choice can run over many cells.
const ZhanqiArmy* ServerXunlu::BestInRange(const ZhanqiNode& from, const ZhanqiArmy* best) const {
    for (const auto& other : map.armys) {
        if (other->node->Distance(from) <= army_.GetRange()) best = Better(best, *other);
    }
    return best;
}

// The last cell of the path is free and affordable, so the army can stop there. With no path it
// stays where it is.
const ZhanqiNode& ServerXunlu::MarchToward(ZhanqiNode& target) {
    const Cells path = GetMovePath(target, army_);
    return path.empty() ? *army_.node : *path.back();
}

Decision ServerXunlu::FindCanAttackArmy(const ZhanqiNode& from) const { return {&from, BestInRange(from, nullptr)}; }

// Picks the enemy first, over all cells where the army could stand, and only then the cell: the
// first in grid order with that enemy in range. The flood has to come first, as both steps read
// its costs.
Decision ServerXunlu::FindANodeCanAttack() {
    Flood(army_);
    const ZhanqiArmy* best = nullptr;
    for (const ZhanqiNode* cell : StandableCells(army_)) best = BestInRange(*cell, best);
    const Cells cells = best ? AttackCells(army_, *best) : Cells();
    return cells.empty() ? Decision{army_.node} : Decision{cells.front(), best};
}

Decision ServerXunlu::FindANodeCanAttackChongfeng() {
    if (const Decision attack = FindANodeCanAttack(); attack.targetenemy) return attack;
    const ZhanqiArmy* best = nullptr;
    for (const auto& other : map.armys) best = Better(best, *other);
    // The best enemy is sought at any distance here. The result names no target, so the army only
    // moves, even if the march ends within range.
    return {best ? &MarchToward(*best->node) : army_.node};
}

Decision ServerXunlu::FindNodeDingdianChongfeng(ZhanqiNode& target) { return {&MarchToward(target)}; }

Decision ServerXunlu::FindNodeDingdianJingong(ZhanqiNode& target) {
    const Decision attack = FindANodeCanAttack();
    // The strike is chosen afresh from the final cell, so a march that ends with an enemy in range
    // attacks as well.
    return FindCanAttackArmy(attack.targetenemy ? *attack.cell : MarchToward(target));
}

Decision ServerXunlu::FindNodeZhidingcisha(ZhanqiNode& target) {
    const ZhanqiNode& reached = MarchToward(target);
    // An empty target cell has no army, which turns the answer into a move.
    return {&reached, reached.Distance(target) <= army_.GetRange() ? target.army : nullptr};
}

bool IsComputerRequest(std::string_view type) { return FindRow(kStances, &Stance::type, type) != nullptr; }

std::string AnswerComputerRequest(const ZhanqiAction& request) {
    const Stance* stance = FindRow(kStances, &Stance::type, request.type);
    if (!stance) throw MalformedText("no stance has that name");
    const Fields fields(request.content, '*');
    ZhanqiMap map(fields.View(1));
    const ZhanqiArmy& army = map.Army(fields.Int(0));
    ServerXunlu search(map, army);
    // The third field is read only for stances that use it, since the other requests do not carry
    // it.
    ZhanqiNode& target = stance->hasTarget ? map.At(ReadTarget(fields.Cut(2, ':'))) : *army.node;

    const auto [cell, enemy] = stance->decide(search, target);
    // The cell and the enemy point into the local map, so the text has to be made before
    // returning. Enemy 12 struck from (4, 7) gives "fanweiattack,4,7,12"; army 3 merely going
    // there gives "move,4,7,3".
    return fmt::format("{},{},{},{}", enemy ? "fanweiattack" : "move", cell->pos.x, cell->pos.y,
                       enemy ? enemy->idcode : army.idcode);
}

}  // namespace kw::maps
