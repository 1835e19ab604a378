/*
 * Reads and writes single cells and answers what their terrain means for movement, cover and
 * healing. The answers come from tables keyed by terrain name, and a name in none of them is open
 * ground without cover. The path search pays `NeedMove` for each cell that it enters.
 */
#include "maps/warchess/rules/zhanqi_node.h"

#include <fmt/format.h>

#include "base/fields.h"
#include "base/lookup.h"
#include "maps/warchess/rules/zhanqi_army.h"

namespace kw::maps {
namespace {

constexpr int kOpenCost = 1, kEnemyCost = 10, kBarrierCost = 100;

struct RoughGround {
    std::string_view name;
    int mounted, onFoot;
};
constexpr RoughGround kRoughGround[] = {{"林", 3, 1}, {"矮坡", 3, 2}, {"浅滩", 3, 2}, {"大江", 2, 1}};
constexpr std::string_view kBarriers[] = {"山地", "城墙", "栅栏", "大火", "河流", "战船", "火船"};

struct Cover {
    std::string_view name;
    int percent;
    bool heals;
};
// "林" and "矮坡" are rough ground too: they slow an army and shield it, but do not heal it.
constexpr Cover kCovers[] = {{"林", 15, false},  {"矮坡", 15, false}, {"营帐", 15, true}, {"鹿砦", 15, true},
                             {"村庄", 15, true}, {"城门", 25, true},  {"城池", 25, true}, {"营寨", 25, true},
                             {"内城", 25, true}, {"关隘", 25, true},  {"城关", 25, true}};

}  // namespace

ZhanqiNode::ZhanqiNode(std::string_view info) { Fields(info, ',').ReadFrom(0, pos.x, pos.y, nodetypename); }

ZhanqiNode ZhanqiNode::FromRewindText(std::string_view info) {
    const Fields fields(info, '_');
    const Fields place = fields.Cut(0, '.');
    return {{place.Int(0), place.Int(1)}, fields.View(1)};
}

std::string ZhanqiNode::ToStr() const { return fmt::format("{},{},{}", pos.x, pos.y, nodetypename); }

// Diagonal cells count here, though `Distance` puts them two steps away.
bool ZhanqiNode::IsJianAttackrange(const ZhanqiNode& target) const {
    return std::abs(pos.x - target.pos.x) <= 1 && std::abs(pos.y - target.pos.y) <= 1;
}

int ZhanqiNode::NeedMove(std::string_view pro, const ZhanqiArmy& mover) const {
    // Comes first, so a cell held by the other side costs 10 whatever its terrain, even a barrier.
    if (army && !army->IsTeamMate(mover)) return kEnemyCost;
    if (IsIn(nodetypename, kBarriers)) return kBarrierCost;
    const RoughGround* rough = FindRow(kRoughGround, &RoughGround::name, nodetypename);
    // The effect lifts rough ground only, since barriers have returned their cost above. Without
    // it, "林" costs a "骑" 3 and others 1.
    if (!rough || mover.FirstTeam().texiao == "无视地形") return kOpenCost;
    return pro == "骑" ? rough->mounted : rough->onFoot;
}

int ZhanqiNode::GetDxingxishu() const {
    const Cover* cover = FindRow(kCovers, &Cover::name, nodetypename);
    return cover ? cover->percent : 0;
}

bool ZhanqiNode::iscanzhiliao() const {
    const Cover* cover = FindRow(kCovers, &Cover::name, nodetypename);
    return cover && cover->heals;
}

}  // namespace kw::maps
