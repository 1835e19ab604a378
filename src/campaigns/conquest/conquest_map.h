#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "core/records/date_time.h"

namespace kw::core {
class ServerClock;
}

namespace kw::campaigns {

/// The conquest map has this many nodes along each side.
constexpr int kConquestSide = 100;

/// A place on the conquest map; y grows downward.
struct MapPlace {
    int x = 0, y = 0;

    /// From "x,y".
    static MapPlace Read(std::string_view text);
    std::string Text() const;
    bool IsOnMap() const { return x >= 0 && x < kConquestSide && y >= 0 && y < kConquestSide; }
};

/// One territory: a record of 9, 12, 13 or 14 fields, then its garrison's troops, each after a '|'.
struct TaoFaNode {
    TaoFaNode(std::string_view info, const core::ServerClock& clock) { Read(info, clock); }

    /// Fields that the record lacks keep their values. A malformed record changes nothing.
    void Updatenode(std::string_view info, const core::ServerClock& clock);

    bool IsEmptyLand() const { return name == "空地"; }
    bool IsOrdinary() const { return type == "普通领地"; }
    bool IsFortress() const { return type == "大型城关"; }
    bool IsImpassable() const { return type == "特殊地形"; }

    MapPlace pos;
    std::string name;
    int lv = 0;
    std::string type;
    /// The owner's protagonist; empty while the node is free.
    std::string guishu;
    int chanliang = 0;
    std::string ziyuantype, zhiyechanchu;
    std::vector<std::string> enemys;
    core::DateTime beattacktime;
    /// "1" while it asks for reinforcement.
    std::string isneedyuanjun;
    int zhiyechanliang = 0;
    /// "0" while its levy waits.
    std::string issendjiangli;
    std::string isfight;

private:
    void Read(std::string_view info, const core::ServerClock& clock);
};

/// The nodes of "minutes|x,y|node|node…".
Records<TaoFaNode> ReadMapNodes(std::string_view info, const core::ServerClock& clock);

/// The known nodes, kept by their places.
class ConquestMap {
public:
    /// Of two nodes in one place the first counts; one beyond the edge is dropped.
    explicit ConquestMap(const Records<TaoFaNode>& nodes = {});

    /// Null where no node is known.
    std::shared_ptr<TaoFaNode> GetNodeByPos(MapPlace place) const;

private:
    Records<TaoFaNode> rows_;
};

/// A troop of a garrison: "name,hp,hpmax,level,profession[,effect]" for each general, joined by '='.
struct GarrisonTroop {
    static constexpr int kSlots = 5;

    struct General {
        std::string name, hp, level, profession;
        float health = 0;
    };

    explicit GarrisonTroop(std::string_view enemyinfo);

    /// Never empty.
    std::vector<General> generals;
    /// The first general's.
    std::string effect;
};

/// Minutes and seconds without leading zeros: "2:5".
std::string MinutesAndSeconds(std::int64_t seconds);

}  // namespace kw::campaigns
