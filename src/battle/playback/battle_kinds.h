#pragma once

#include <string_view>

namespace kw::battle {

/// What sets one kind of battle apart from the others.
enum KindTrait : unsigned {
    kAgainstComputer = 1 << 0,  ///< Team codes below 10 are one side, and the rest the other.
    kSharedPool = 1 << 1,       ///< Team-mates draw on the viewer's stratagem points.
    kPolled = 1 << 2,           ///< Decisions come back through the poll, even outside a team.
    kRetreat = 1 << 3,
    kIntelligence = 1 << 4,
    kStartsManual = 1 << 5,
    kPriorities = 1 << 6,  ///< In automatic mode, a tap picks whom to attack or assist first.
    kSharedBoss = 1 << 7,  ///< Others fight the same boss: the server tells its troops and ranks the damage.
    kSiegeClock = 1 << 8,
    kReinforced = 1 << 9,     ///< Units may join while it runs.
    kBarePoll = 1 << 10,      ///< A reply to the poll carries no generals and no souls.
    kViewerOnLeft = 1 << 11,  ///< Either player may be the viewer, so the field is turned round for the second.
};

/// Where a live battle leads when it is over.
enum class WayBack { Map, City, WarChess, CoOp, Arena, Room };

/// One row of the table of battle kinds.
struct BattleKind {
    std::string_view name, title, sky;
    WayBack wayBack;
    unsigned traits;

    bool Has(KindTrait trait) const { return (traits & trait) != 0; }
    /// The field of the start text that holds the first unit.
    int FirstUnitField() const { return wayBack == WayBack::Map ? 4 : 2; }
};

/// An unknown name gives a nameless battle of the exploration map.
const BattleKind& KindOf(std::string_view name);

}  // namespace kw::battle
