#pragma once

#include "app/features.h"
#include "campaigns/conquest/conquest.h"
#include "campaigns/conquest/map/taofanode_manager.h"
#include "support/client.h"

namespace kw::test {

/// From the city to the conquest map; forgets what was sent.
/// The sandbox's map opens on the player's copper mine at (48, 52), with a fortress at (50, 49) and a rival at (50,
/// 55).
inline void EnterConquest(Client& client) {
    for (const char* target : {"Lianmeng", "OpenActivities", "CheckShangluoIsFirst"}) client.Tap(target);
    client.Sent();
}

inline campaigns::TaofaManager& ConquestOf(Client& client) { return client.Features().campaigns.conquest->manager; }

/// Taps the node at a place that is on the screen.
inline void TapNode(Client& client, campaigns::MapPlace place) {
    const campaigns::TaofaManager& conquest = ConquestOf(client);
    const auto node = conquest.map.GetNodeByPos(place);
    campaigns::TaofanodeManager* view = node ? conquest.window.GetNodeMByNode(*node) : nullptr;
    if (!view) throw std::runtime_error("no view shows " + place.Text());
    client.TapAt(view->Bounds().Centre());
}

}  // namespace kw::test
