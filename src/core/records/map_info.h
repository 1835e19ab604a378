#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "core/records/node.h"

namespace kw::core {

/// A cell of the exploration map: x is the column, y the row.
struct MapCell {
    int x = 0;
    int y = 0;

    bool operator==(const MapCell&) const = default;
};

/// The exploration map being played: "header=general=…=reward-…-node$…".
struct MapInfo {
    /// Takes a line that the map's log shows in red.
    using Alarm = std::function<void(const std::string& line)>;

    MapInfo() = default;
    /// Throws MalformedText unless the nodes cover the whole grid and the protagonist stands on it.
    explicit MapInfo(std::string_view text);

    /// Null outside the grid.
    std::shared_ptr<Node> NodeAt(int x, int y) const;
    std::shared_ptr<Node> GetCurrentNode() const { return NodeAt(zhujue.x, zhujue.y); }
    std::shared_ptr<Node> GetCurrentLeftNode() const { return NodeAt(zhujue.x - 1, zhujue.y); }
    std::shared_ptr<Node> GetCurrentRightNode() const { return NodeAt(zhujue.x + 1, zhujue.y); }
    std::shared_ptr<Node> GetCurrentUpNode() const { return NodeAt(zhujue.x, zhujue.y - 1); }
    std::shared_ptr<Node> GetCurrentDownNode() const { return NodeAt(zhujue.x, zhujue.y + 1); }

    bool IsFight() const { return GetFightEnmey() != nullptr; }
    /// The first host under the protagonist, or null.
    std::shared_ptr<Dijun> GetFightEnmey() const;
    bool IsMaxHp() const;
    /// The first city that still holds a host; (0, 0) when none does.
    MapCell GetChengchiPos() const;
    bool IsAllchengchiOver() const;
    /// Empties the army's action bars and gives its unit strings joined by '_'.
    std::string ZhujuetoStr();

    static int GetCurrentMapExpPerFight() { return 500; }
    static int GetCurrentMapGoldPerFight() { return 100; }

    /// Spends turns and runs their events.
    void RoundUp(int turns, const Alarm& alarm);
    /// The events of passing turns: besieged villages suffer and 曹操 gains ground.
    void RoundCheck(int turns, const Alarm& alarm);
    /// One turn of rest; gives the lines to log.
    std::vector<std::string> Rest(const Alarm& alarm);
    /// The army's loss to an ambush.
    void BeiMaifu();
    void Podiup();
    void FightVicGetExpAndGold();
    void RemoveDijunById(int hostId);
    void SetDijunid(Dijun& host) { host.id = id++; }
    /// Replaces the army by these unit strings, joined by '_'.
    void UpdateZhujue(std::string_view text);
    /// Brings a node of an older copy of the map up to date. It keeps its own explored flag.
    void Updatenode(Node& node) const;

    int zhangjieId = 0;
    int hang = 0;         ///< Rows.
    int lie = 0;          ///< Columns.
    Records<Node> nodes;  ///< Column by column, none absent.
    int round = 0;
    int roundMax = 0;
    std::string viccon;
    std::string defcon;
    int podi = 0;
    int podiMax = 0;
    MapCell zhujue;
    Records<ZhandouWujiang> zhujues;
    std::string zhandoutypeinfo;
    int exp = 0;
    int gold = 0;
    std::vector<std::string> items;
    int id = 0;  ///< The next free host id.
    int zhengjiucnuzhuangnum = 0;
    std::string startdia;
    std::string enddia;
    int needjl = 0;

private:
    void ReadHeader(const Fields& header);
    void ReadNodes(std::string_view text);
    bool Covers(int x, int y) const { return x >= 0 && x < lie && y >= 0 && y < hang; }
};

}  // namespace kw::core
