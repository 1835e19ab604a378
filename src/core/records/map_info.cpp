/*
 * Holds an exploration map in play: a grid of nodes, the army and the turns left. Reading takes
 * the header first, because its sizes and the protagonist's cell are needed to check and place the
 * nodes. RoundUp then spends turns and passes them to RoundCheck, whose events change nodes in
 * place and report through the alarm. Fights are found by looking for hosts on the node under the
 * protagonist.
 */
#include "core/records/map_info.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/lookup.h"

namespace kw::core {
namespace {

constexpr int kHuarongChapter = 25;

// Follows the pointer unchecked, relying on ReadNodes to refuse a grid with an absent node.
bool IsHeldCity(const std::shared_ptr<Node>& node) { return node->type == "城池" && !node->enemylist->empty(); }

// The caller makes sure that a host is present, as the fall of the village erases the first one.
// With 3 turns left, a call for 2 leaves 1 and the village stands; one more turn destroys it. The
// new type also ends its sieges.
void Besiege(Node& village, int turns, const MapInfo::Alarm& alarm) {
    village.naijiunow -= turns;
    alarm(fmt::format("强盗正在攻击村庄({}/{})", village.naijiunow, village.naijiu));
    if (village.naijiunow > 0) return;
    village.name = village.type = "废弃村庄";
    village.enemylist->erase(village.enemylist->begin());
    alarm("村庄被攻破强盗消灭了全村");
}

}  // namespace

MapInfo::MapInfo(std::string_view text) {
    const Fields parts(text, '=');
    // The header and the closing part are both needed; the generals between them may be absent.
    parts.Require(2);
    const int last = parts.Count() - 1;
    ReadHeader(parts.Cut(0, '_'));
    for (int index = 1; index < last; ++index) zhujues.push_back(std::make_shared<ZhandouWujiang>(parts.View(index)));

    const Fields tail = parts.Cut(last, '-');
    // Every '-' piece but the last is a reward; the last holds the nodes.
    items.assign(tail.begin(), tail.end() - 1);
    ReadNodes(tail.View(tail.Count() - 1));
}

void MapInfo::ReadHeader(const Fields& header) {
    zhangjieId = header.Int(0);
    hang = header.Int(1);
    lie = header.Int(2);
    round = header.Int(3);
    roundMax = header.Int(4);
    viccon = header.Text(5);
    defcon = header.Text(6);
    zhandoutypeinfo = header.Text(7);
    exp = header.Int(8);
    gold = header.Int(9);
    id = header.Int(10);
    zhengjiucnuzhuangnum = header.Int(11);
    startdia = header.Text(12);
    enddia = header.Text(13);
    zhujue = {header.Int(14), header.Int(15)};
    needjl = header.Int(16);
    // Passing this also proves that hang and lie are positive, which ReadNodes needs for its
    // sizes.
    if (!Covers(zhujue.x, zhujue.y)) throw MalformedText("the protagonist stands outside the map");
}

void MapInfo::ReadNodes(std::string_view text) {
    const Fields records(text, '$');
    // The product is taken in 64 bits so that huge sizes cannot overflow before they are compared.
    // Afterwards it is at most the record count, so the int product below fits.
    if (std::int64_t{hang} * lie > records.Count()) throw MalformedText("the map is larger than its nodes can fill");
    nodes.resize(hang * lie);
    for (const std::string_view record : records) {
        if (record.empty()) continue;
        const auto node = std::make_shared<Node>(record);
        if (!Covers(node->x, node->y)) throw MalformedText("a node lies outside the map");
        // Columns lie one after another: with 4 rows, cell (2, 1) is at 2 * 4 + 1 = 9.
        nodes[node->x * hang + node->y] = node;
    }
    // Empty or repeated records can pass the count above and still leave a gap.
    if (IsIn(nullptr, nodes)) throw MalformedText("a cell of the map has no node");
}

std::shared_ptr<Node> MapInfo::NodeAt(int x, int y) const {
    return Covers(x, y) ? ElementOr(nodes, x * hang + y) : nullptr;
}

std::shared_ptr<Dijun> MapInfo::GetFightEnmey() const {
    const auto node = GetCurrentNode();
    return node ? ElementOr(*node->enemylist, 0) : nullptr;
}

bool MapInfo::IsMaxHp() const {
    return std::ranges::all_of(zhujues, [](const auto& unit) { return unit->hpnow >= unit->hpmaxnow; });
}

MapCell MapInfo::GetChengchiPos() const {
    const auto city = std::ranges::find_if(nodes, IsHeldCity);
    return city == nodes.end() ? MapCell{} : MapCell{(*city)->x, (*city)->y};
}

bool MapInfo::IsAllchengchiOver() const { return std::ranges::none_of(nodes, IsHeldCity); }

std::string MapInfo::ZhujuetoStr() {
    for (const auto& unit : zhujues) unit->atbar = 0;
    return UnitsToString(zhujues);
}

void MapInfo::RoundUp(int turns, const Alarm& alarm) {
    // The counter stops at 0, but the events still get the full number of turns.
    round = std::max(round - turns, 0);
    RoundCheck(turns, alarm);
}

void MapInfo::RoundCheck(int turns, const Alarm& alarm) {
    for (const auto& node : nodes) {
        // A countdown that has run out raises no more events.
        if (node->naijiunow < 1) continue;
        if (node->type == "村庄" && !node->enemylist->empty()) {
            Besiege(*node, turns, alarm);
        } else if (node->name == "曹操" && node->type == "城池" && zhangjieId == kHuarongChapter) {
            node->naijiunow -= turns;
            alarm(fmt::format("曹操正在逃离华容道({}/{})", node->naijiunow, node->naijiu));
        }
    }
}

std::vector<std::string> MapInfo::Rest(const Alarm& alarm) {
    RoundUp(1, alarm);
    std::vector<std::string> lines;
    for (const auto& unit : zhujues) {
        unit->AdHp(unit->hpmaxnow);
        lines.push_back(unit->name + "的全部士兵恢复了战斗力");
    }
    return lines;
}

void MapInfo::BeiMaifu() {
    for (const auto& unit : zhujues) {
        // Both losses are measured from the maximum before the cut: 600 of 1000 becomes 500 of
        // 950. The floor of 1 keeps a weak unit from being wiped out.
        const int full = unit->hpmaxnow;
        unit->hpmaxnow = std::max(full - full / 20, 1);
        unit->hpnow = std::max(unit->hpnow - full / 10, 1);
    }
}

void MapInfo::Podiup() { podi = std::min(podi + 1, podiMax); }

void MapInfo::FightVicGetExpAndGold() {
    exp += GetCurrentMapExpPerFight();
    gold += GetCurrentMapGoldPerFight();
}

void MapInfo::RemoveDijunById(int hostId) {
    const auto beaten = [hostId](const std::shared_ptr<Dijun>& host) { return host->id == hostId; };
    for (const auto& node : nodes) std::erase_if(*node->enemylist, beaten);
}

void MapInfo::UpdateZhujue(std::string_view text) { zhujues = ReadRecords<ZhandouWujiang>(text, '_'); }

void MapInfo::Updatenode(Node& node) const {
    const auto current = NodeAt(node.x, node.y);
    if (!current) return;
    // Works on a copy, so the map's own node stays unchanged while the caller's desc and istansuo
    // are carried over. A node outside the grid is left as it was.
    Node fresh = *current;
    fresh.desc = node.desc;
    fresh.istansuo = node.istansuo;
    node = std::move(fresh);
}

}  // namespace kw::core
