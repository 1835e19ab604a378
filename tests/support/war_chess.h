#pragma once

#include <string>

#include "app/features.h"
#include "maps/warchess/board/zhanqi_node_pref.h"
#include "maps/warchess/war_chess.h"
#include "support/client.h"

namespace kw::test {

inline maps::ZhanqiMapManager& BoardOf(Client& client) { return client.Features().maps.warChess->board; }

/// Taps whatever stands on that cell, and waits for any walk to end.
inline void TapCell(Client& client, int x, int y) {
    client.TapAt(BoardOf(client).state.zhanqimap->At({x, y}).nodepref->Bounds().Centre());
    client.Wait(0.8);
}

/// Taps through dialogue and fight results until the board waits for the player or is over, or else until the target
/// is shown.
inline void PlayOn(Client& client, std::string_view target = "") {
    constexpr int kMostSteps = 600;
    for (int step = 0; step < kMostSteps; ++step) {
        const bool atRest = BoardOf(client).IsIdle() || client.IsShown("zhandouresult");
        if (target.empty() ? atRest : client.IsShown(target)) return client.Wait(0.2);
        for (const char* name : {"diainter", "closexiangxifightbtn", "centershowcj", "centershowstarnum"}) {
            if (client.IsShown(name)) client.Tap(name);
        }
        client.Wait(0.25);
    }
    throw std::runtime_error("the board never came to rest");
}

/// The first chapter's last attack, from the player's second turn to the chapter list; gives the stars won.
inline std::string WinTheFirstChapter(Client& client) {
    TapCell(client, 3, 5);
    client.Tap("SelfAttack");
    PlayOn(client, "centershowstarnum");
    std::string stars = client.Text("showstars");
    PlayOn(client, "zhandouresult");
    client.Tap("Fanhui");
    return stars;
}

}  // namespace kw::test
