/*
 * Decides on the client what happens when the protagonist arrives: a fight if a host is there,
 * otherwise whatever the node holds, with the outcome handed to the flow, the log, the tips and
 * the state.
 */
#include "maps/exploration/arrival_rules.h"

#include <fmt/format.h>

#include "base/lookup.h"
#include "core/records/map_daoju.h"
#include "core/records/map_info.h"
#include "core/shell/game.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "maps/exploration/map_flow.h"
#include "maps/exploration/map_log.h"

namespace kw::maps {

void ArrivalRules::CheckFight() {
    const auto map = game_.state.currentMap;
    const auto host = map ? map->GetFightEnmey() : nullptr;
    if (!host) return CheckNode();
    flow_.Fight(host->dia, fmt::format("{}_{}_{}{}", map->zhandoutypeinfo, host->id, map->ZhujuetoStr(), host->ToStr()),
                "");
}

void ArrivalRules::CheckNode() {
    const auto map = game_.state.currentMap;
    if (!map) return;
    core::Node& node = *map->GetCurrentNode();
    if (node.type == "伏兵") {
        map->BeiMaifu();
        log_.AddMsg("中了伏兵的箭雨,死伤惨重", "r");
    }
    // Taking the text out of the node makes it play once. An item on the same node stays there
    // until a later check finds no dialogue.
    if (!node.dia.empty()) return flow_.Say(std::exchange(node.dia, ""));
    if (!IsOneOf(node.item, "破咒符", "七星刀图")) return;
    game_.tips.Add("获得" + node.item);
    const auto item = std::make_shared<core::MapDaoju>(node.item, 1);
    // The name is moved out last, since the tip and the new record still read it; the emptied node
    // cannot give the item twice.
    item->desc = std::exchange(node.item, "");
    game_.state.daojus.push_back(item);
}

}  // namespace kw::maps
