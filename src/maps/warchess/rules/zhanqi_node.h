#pragma once

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace kw::maps {

class ZhanqiNodePref;
struct ZhanqiArmy;

/// A column and a row of the board; rows count upward.
struct GridPos {
    int x = 0, y = 0;

    bool operator==(const GridPos&) const = default;
};

/// One cell (node) of a war-chess board.
struct ZhanqiNode {
    ZhanqiNode() = default;
    ZhanqiNode(GridPos place, std::string_view terrain) : pos(place), nodetypename(terrain) {}
    /// From "x,y,terrain", as in a map text.
    explicit ZhanqiNode(std::string_view info);
    /// From "x.y_terrain", as in a rewind point.
    static ZhanqiNode FromRewindText(std::string_view info);
    std::string ToStr() const;

    int Distance(const ZhanqiNode& target) const {
        return std::abs(pos.x - target.pos.x) + std::abs(pos.y - target.pos.y);
    }
    /// The path search's estimate, which steers it around other armies.
    int GetDistanceH(const ZhanqiNode& target) const { return Distance(target) + (army ? 2 : 0); }
    /// Whether the target is this cell or one of the eight around it.
    bool IsJianAttackrange(const ZhanqiNode& target) const;

    /// The cost of entering this cell for the mover, marching as that profession.
    int NeedMove(std::string_view pro, const ZhanqiArmy& mover) const;
    /// The share of damage that the terrain wards off, in percent.
    int GetDxingxishu() const;
    /// Whether an army recovers here.
    bool iscanzhiliao() const;
    void UpdateType(std::string_view terrain) { nodetypename = terrain; }

    GridPos pos;
    std::string nodetypename;
    ZhanqiArmy* army = nullptr;
    /// The neighbours, in grid order.
    std::vector<ZhanqiNode*> xianglinnodes;
    /// Null on a board that is not on the screen.
    ZhanqiNodePref* nodepref = nullptr;

    // What the last search left: the cost so far (0 while unknown), the estimate, and their sum.
    int G = 0, H = 0, A = 0;
    int noShowG = 0;
    ZhanqiNode* fatherNode = nullptr;
    bool isopen = false, isclose = false;
};

}  // namespace kw::maps
