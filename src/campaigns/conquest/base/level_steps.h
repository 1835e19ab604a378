#pragma once

#include <array>
#include <functional>

#include "campaigns/conquest/conquest_status.h"

namespace kw::campaigns {

/// How many of a thing the player holds.
using Holdings = std::function<int(std::string_view item)>;

/// One cost of a level; without an item there is none.
struct LevelCost {
    std::string item, amount;
};

/// What the next level of an item gives and costs; at the top, what the last one did.
/// An item's `desc` holds one entry per level, joined by 'X', of fields joined by 'x'. What it lacks is blank.
struct LevelStep {
    /// Copper and two conquest items; tactics need no copper and have no condition.
    static LevelStep OfTraining(const ShangluoItem& item);
    /// Three things from the player's bag.
    static LevelStep OfTechnology(const ShangluoItem& item);

    bool IsAffordable(const Holdings& held) const;

    std::string effect, condition;
    std::array<LevelCost, 3> costs;
};

/// The effect of the level that the item has reached.
std::string CurrentEffect(const ShangluoItem& item);

}  // namespace kw::campaigns
