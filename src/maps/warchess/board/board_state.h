#pragma once

#include <memory>

#include "maps/warchess/rules/xunlu_manager.h"

namespace kw::maps {

enum class TurnStatus { selfturn, enemyturn, friendturn };
/// Whether the player has chosen an army of their own, whose reach is then marked.
enum class InputStatus { choosingman, choosingmovenode };

/// What the parts of the war-chess screen share.
struct BoardState {
    XunluManager Xunlu() const { return XunluManager(*zhanqimap); }

    /// Never null; without cells until the first board arrives.
    std::unique_ptr<ZhanqiMap> zhanqimap = std::make_unique<ZhanqiMap>();
    /// An action is being played, and the queue waits.
    bool isParsing = false;
    TurnStatus turnstatus = TurnStatus::selfturn;
    InputStatus caozuostatus = InputStatus::choosingman;
    int turn = 0, turnmax = 0;
    /// The selected token, or null.
    ZhanqiArmyManager* currentarmy = nullptr;
};

}  // namespace kw::maps
