#pragma once

#include <memory>

#include "base/fields.h"
#include "maps/warchess/rules/zhanqi_army.h"

namespace kw::maps {

struct ZhanqiTimeLeap;

/// A war-chess board: a full grid of cells and the armies on them. Whatever is malformed, or names a cell or an army
/// that is not there, throws MalformedText and changes nothing.
class ZhanqiMap {
public:
    ZhanqiMap() = default;
    /// From "id;width;height;centre x;centre y;cell=cell…;army#army…".
    explicit ZhanqiMap(std::string_view info);
    ZhanqiMap(const ZhanqiMap&) = delete;
    ZhanqiMap& operator=(const ZhanqiMap&) = delete;

    /// Fills an empty map from "id|x.y|width|height|terrain|x.y_terrain,x.y_terrain…".
    void Generate(std::string_view info);
    std::string ToStr() const;
    /// The text of this board as it stood at a rewind point.
    std::string TextAt(const ZhanqiTimeLeap& point) const;

    ZhanqiNode& At(GridPos pos);
    /// The first army of that id; the second form throws when there is none.
    ZhanqiArmy* GetArmyByIdcode(int idcode) const;
    ZhanqiArmy& Army(int idcode) const;
    ZhanqiArmy* GetArmyByPos(int x, int y) const;
    /// The first of the player's armies that may still act, or null.
    ZhanqiArmy* FirstAwaitingOrders() const;

    /// Reads an army, or a '#' list of them, and places it.
    const std::shared_ptr<ZhanqiArmy>& AddArmy(std::string_view info);
    void BuildaZhanqiArmy(std::string_view info);
    /// Brings the armies up to date with a '#' list of all that remain, and gives those that it took off the board.
    Records<ZhanqiArmy> UpdateArmies(std::string_view info);

    int id = 0, mapwidth = 0, mapheight = 0;
    /// The cell on which the view is first centred.
    int cx = 0, cy = 0;
    /// In grid order: column by column, each from its lowest row.
    std::vector<ZhanqiNode> nodes;
    Records<ZhanqiArmy> armys;

private:
    bool Holds(GridPos pos) const { return pos.x >= 0 && pos.x < mapwidth && pos.y >= 0 && pos.y < mapheight; }
    /// Makes the cells, of which there may be that many at most.
    void BuildGrid(int mostCells);
    void ReadCells(const Fields& cells);
    void UpdateNode(std::string_view rewindText);
};

}  // namespace kw::maps
