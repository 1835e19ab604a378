#pragma once

#include <string>
#include <string_view>

#include "maps/warchess/rules/board_search.h"

namespace kw::maps {

struct ZhanqiAction;

/// What a computer army does: the cell that it goes to, and whom it attacks from there, if anyone.
struct Decision {
    const ZhanqiNode* cell;
    const ZhanqiArmy* targetenemy = nullptr;
};

/// The six stances of a computer army, which the server leaves to the client to work out.
class ServerXunlu : private BoardSearch {
public:
    ServerXunlu(ZhanqiMap& board, const ZhanqiArmy& army) : BoardSearch(board), army_(army) {}

    /// Stays, and strikes the best enemy in range of that cell.
    Decision FindCanAttackArmy(const ZhanqiNode& from) const;
    /// Attacks the best enemy within reach, from the first cell that serves; else stays.
    Decision FindANodeCanAttack();
    /// The same, or else marches on the best enemy of the whole board.
    Decision FindANodeCanAttackChongfeng();
    /// Marches on the cell and never fights.
    Decision FindNodeDingdianChongfeng(ZhanqiNode& target);
    /// Fights whoever is within reach, else marches on the cell.
    Decision FindNodeDingdianJingong(ZhanqiNode& target);
    /// Marches on the cell, and strikes the army on it once that is in range.
    Decision FindNodeZhidingcisha(ZhanqiNode& target);

private:
    /// The candidate if it is an enemy that the army counters strictly better than the best so far; else that one.
    const ZhanqiArmy* Better(const ZhanqiArmy* best, const ZhanqiArmy& candidate) const;
    const ZhanqiArmy* BestInRange(const ZhanqiNode& from, const ZhanqiArmy* best) const;
    const ZhanqiNode& MarchToward(ZhanqiNode& target);

    const ZhanqiArmy& army_;
};

/// Whether actions of this type ask the client to decide for a computer army.
bool IsComputerRequest(std::string_view type);
/// The answer to such an action, whose content is "army*map text" or "army*map text*x:y":
/// "fanweiattack,x,y,enemy" or "move,x,y,army".
std::string AnswerComputerRequest(const ZhanqiAction& request);

}  // namespace kw::maps
