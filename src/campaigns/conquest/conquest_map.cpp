/*
 * Parses the conquest map's texts into nodes, places and garrison troops, and keeps the nodes in a
 * grid for lookup by place. The separators nest: '|' parts nodes or troops, '=' the generals of a
 * troop, and ',' the fields within. ConquestMap shares its nodes with the list that it was built
 * from, so a change to a node shows in both.
 */
#include "campaigns/conquest/conquest_map.h"

#include <fmt/format.h>

#include "core/records/server_clock.h"

namespace kw::campaigns {
namespace {

// Row by row: "3,2" is 203. The place must be on the map, or x = 100 in row 0 would land on the
// first cell of row 1.
int IndexOf(MapPlace place) { return place.y * kConquestSide + place.x; }

}  // namespace

MapPlace MapPlace::Read(std::string_view text) {
    const Fields fields(text, ',');
    return {fields.Int(0), fields.Int(1)};
}

std::string MapPlace::Text() const { return fmt::format("{},{}", x, y); }

void TaoFaNode::Read(std::string_view info, const core::ServerClock& clock) {
    const Fields parts(info, '|');
    const Fields fields = parts.Cut(0, ',');
    fields.ReadFrom(0, pos.x, pos.y, lv, name, type, guishu, ziyuantype, chanliang, zhiyechanchu);
    // Fields 9 to 11 come as a group, so the presence of the first stands for the three.
    if (fields.Has(9)) {
        beattacktime = clock.GetDateTime(fields.View(9));
        fields.ReadFrom(10, isneedyuanjun, zhiyechanliang);
    }
    if (fields.Has(12)) issendjiangli = fields.Text(12);
    if (fields.Has(13)) isfight = fields.Text(13);
    // Unlike the optional fields, the garrison is replaced every time: a record without troops
    // empties it.
    enemys = std::vector<std::string>(parts.begin() + 1, parts.end());
}

void TaoFaNode::Updatenode(std::string_view info, const core::ServerClock& clock) {
    // Reading into a copy means that an exception halfway leaves this node as it was.
    TaoFaNode updated = *this;
    updated.Read(info, clock);
    *this = std::move(updated);
}

Records<TaoFaNode> ReadMapNodes(std::string_view info, const core::ServerClock& clock) {
    const Fields items(info, '|');
    Records<TaoFaNode> nodes;
    // The first two items are the minutes and the place, not nodes.
    for (int index = 2; index < items.Count(); ++index) {
        nodes.push_back(std::make_shared<TaoFaNode>(items.View(index), clock));
    }
    return nodes;
}

// The grid has 10000 cells, null until a node fills them.
ConquestMap::ConquestMap(const Records<TaoFaNode>& nodes) : rows_(kConquestSide * kConquestSide) {
    for (const auto& node : nodes) {
        if (node->pos.IsOnMap() && !rows_[IndexOf(node->pos)]) rows_[IndexOf(node->pos)] = node;
    }
}

std::shared_ptr<TaoFaNode> ConquestMap::GetNodeByPos(MapPlace place) const {
    return place.IsOnMap() ? rows_[IndexOf(place)] : nullptr;
}

GarrisonTroop::GarrisonTroop(std::string_view enemyinfo) {
    const Fields members(enemyinfo, '=');
    // A sixth general and those after it are ignored.
    for (int slot = 0; slot < std::min(members.Count(), kSlots); ++slot) {
        const Fields fields = members.Cut(slot, ',');
        generals.push_back({.name = fields.Text(0),
                            .hp = fields.Text(1),
                            .level = fields.Text(3),
                            .profession = fields.Text(4),
                            .health = Ratio(fields.Float(1), fields.Float(2))});
        if (slot == 0 && fields.Has(5)) effect = fields.Text(5);
    }
}

// Hours aren't split off: 3725 seconds give "62:5".
std::string MinutesAndSeconds(std::int64_t seconds) { return fmt::format("{}:{}", seconds / 60, seconds % 60); }

}  // namespace kw::campaigns
