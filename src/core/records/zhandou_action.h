#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/buff.h"

namespace kw::core {

/// One event of a battle: "skill#type#position#effects#bars#status[#followers]".
struct ZhandouAction {
    ZhandouAction() = default;
    /// A text without a '#' gives an empty action.
    explicit ZhandouAction(std::string_view text);

    std::string ToStr() const;

    std::string skname;
    std::string type;
    int aposcode = 0;  ///< The actor's position, or a control code when the type is "dead".
    std::string bposanddmgandres;
    std::string at;
    std::string status;
    int isweijiao = 0;  ///< How many of the following actions play together with this one.
};

/// An action list: actions joined by '$', empty pieces skipped.
std::vector<ZhandouAction> ReadActions(std::string_view text);
std::string ActionsToString(const std::vector<ZhandouAction>& actions);

/// Where one unit stands on the action bar.
struct UnitBar {
    int poscode = 0;
    int atbar = 0;
};

/// An action's `at`: "position+bar|…"; "" gives none.
std::vector<UnitBar> ReadBars(std::string_view at);

/// All the buffs of one unit.
struct UnitBuffs {
    int poscode = 0;
    std::vector<Buff> buffs;
};

/// The `status` of an ordinary action: "points_cooldowns_position|buff|…_…".
struct ActionStatus {
    explicit ActionStatus(std::string_view text);

    int cp = 0;
    /// `nowcd` of the actor's four skills. A simulated battle has none and writes a single number in their place.
    std::optional<std::array<int, 4>> cooldowns;
    std::vector<UnitBuffs> units;
};

}  // namespace kw::core
