/*
 * Builds a board from a full map text or a generator text, and keeps cells and armies linked while
 * both change. The grid has to exist before an army is read, because each army looks up its cell
 * at once. Cells hold plain pointers to armies, while `armys` shares their ownership. Rewinding
 * works on a second board made from this one's text, so the live board stays as it is.
 */
#include "maps/warchess/rules/zhanqi_map.h"

#include <fmt/format.h>

#include "base/lookup.h"
#include "maps/warchess/rules/record_lists.h"
#include "maps/warchess/rules/zhanqi_action.h"

namespace kw::maps {
namespace {

/// In grid order, on which the searches break their ties.
constexpr GridPos kSteps[] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
constexpr int kMostGeneratedCells = 100 * 100;

}  // namespace

ZhanqiMap::ZhanqiMap(std::string_view info) {
    const Fields fields(info, ';');
    fields.ReadFrom(0, id, mapwidth, mapheight, cx, cy);
    ReadCells(fields.Cut(5, '='));
    BuildaZhanqiArmy(fields.View(6));
}

void ZhanqiMap::BuildGrid(int mostCells) {
    // Dividing avoids an overflow in width times height, and the checks before it rule out a zero
    // divisor. With 240 cells and height 20 the width may be 12 at most; with 239 cells only 11.
    if (mapwidth < 1 || mapheight < 1 || mapwidth > mostCells / mapheight) {
        throw MalformedText("the board's size does not fit its cells");
    }
    // The cells must have their final number before the loop takes their addresses: a later resize
    // could move them and break every neighbour link.
    nodes.resize(mapwidth * mapheight);
    for (int index = 0; ZhanqiNode & node : nodes) {
        // Inverse of the sum in `At`: with height 20, index 45 is column 2, row 5, and 2 * 20 + 5
        // is 45 again.
        node.pos = {index / mapheight, index % mapheight};
        node.xianglinnodes.reserve(std::size(kSteps));
        for (const GridPos step : kSteps) {
            const GridPos next{node.pos.x + step.x, node.pos.y + step.y};
            if (Holds(next)) node.xianglinnodes.push_back(&At(next));
        }
        ++index;
    }
}

void ZhanqiMap::ReadCells(const Fields& cells) {
    BuildGrid(cells.Count());
    std::vector<bool> covered(nodes.size());
    for (const std::string_view text : cells) {
        const ZhanqiNode read(text);
        ZhanqiNode& node = At(read.pos);
        node.UpdateType(read.nodetypename);
        covered[&node - nodes.data()] = true;
    }
    // The count alone does not prove a full grid, as a cell may be given twice. The later text
    // then wins, and the cell that was left out is caught here.
    if (IsIn(false, covered)) throw MalformedText("the board lacks a cell");
}

void ZhanqiMap::Generate(std::string_view info) {
    const Fields fields(info, '|');
    id = fields.Int(0);
    fields.ReadFrom(2, mapwidth, mapheight);
    BuildGrid(kMostGeneratedCells);
    for (ZhanqiNode& node : nodes) node.UpdateType(fields.View(4));
    for (const std::string& text : SplitNonEmpty(fields.View(5), ',')) UpdateNode(text);
    const Fields centre = fields.Cut(1, '.');
    // Keeps the centre two columns and five rows from the edges: on a 12 by 20 board, "0.0"
    // becomes column 2, row 5. The upper limit is applied last and wins on a narrow board, so
    // width 4 gives column 1.
    cx = std::min(std::max(centre.Int(0), 2), mapwidth - 3);
    cy = std::min(std::max(centre.Int(1), 5), mapheight - 6);
}

std::string ZhanqiMap::ToStr() const {
    return fmt::format("{};{};{};{};{};{};{}", id, mapwidth, mapheight, cx, cy, JoinRecords(nodes, '='),
                       JoinRecords(armys, '#'));
}

std::string ZhanqiMap::TextAt(const ZhanqiTimeLeap& point) const {
    ZhanqiMap earlier(ToStr());
    // A rewind point's cells are changes laid over the present terrain, while its armies replace
    // the present ones altogether.
    for (const std::string& text : point.nodes) earlier.UpdateNode(text);
    earlier.armys.clear();
    for (const std::string& text : point.armys) earlier.AddArmy(text);
    return earlier.ToStr();
}

void ZhanqiMap::UpdateNode(std::string_view rewindText) {
    const ZhanqiNode changed = ZhanqiNode::FromRewindText(rewindText);
    At(changed.pos).UpdateType(changed.nodetypename);
}

ZhanqiNode& ZhanqiMap::At(GridPos pos) {
    if (!Holds(pos)) throw MalformedText("a cell lies outside the board");
    return nodes[pos.x * mapheight + pos.y];
}

ZhanqiArmy* ZhanqiMap::GetArmyByIdcode(int idcode) const {
    return FindRecord(armys, &ZhanqiArmy::idcode, idcode).get();
}

ZhanqiArmy& ZhanqiMap::Army(int idcode) const {
    ZhanqiArmy* army = GetArmyByIdcode(idcode);
    if (!army) throw MalformedText("no army has that id");
    return *army;
}

ZhanqiArmy* ZhanqiMap::GetArmyByPos(int x, int y) const {
    return FindRecord(armys, &ZhanqiArmy::pos, GridPos{x, y}).get();
}

ZhanqiArmy* ZhanqiMap::FirstAwaitingOrders() const { return FindRecord(armys, &ZhanqiArmy::AwaitsOrders, true).get(); }

const std::shared_ptr<ZhanqiArmy>& ZhanqiMap::AddArmy(std::string_view info) {
    const auto& army = armys.emplace_back(std::make_shared<ZhanqiArmy>(info, *this));
    // Only now does the cell know its army; reading the army's text set just the pointer the other
    // way.
    army->node->army = army.get();
    return army;
}

void ZhanqiMap::BuildaZhanqiArmy(std::string_view info) {
    for (const std::string_view text : Fields(info, '#')) AddArmy(text);
}

Records<ZhanqiArmy> ZhanqiMap::UpdateArmies(std::string_view info) {
    std::vector<ZhanqiArmy> remaining;
    // Every text is read before any army is touched, so a malformed one throws while the board is
    // still unchanged.
    for (const std::string_view text : Fields(info, '#')) remaining.emplace_back(text, *this);

    Records<ZhanqiArmy> gone;
    for (const auto& army : std::exchange(armys, {})) {
        if (const ZhanqiArmy* newer = FindRow(remaining, &ZhanqiArmy::idcode, army->idcode)) {
            army->UpdateStatus(*newer);
            army->ChangeNode(*newer->node);
            armys.push_back(army);
        } else {
            // An army handled earlier in this loop may have moved onto the cell, and its claim
            // must stay.
            if (army->node->army == army.get()) army->node->army = nullptr;
            gone.push_back(army);
        }
    }
    return gone;
}

}  // namespace kw::maps
