#pragma once

#include <string>
#include <string_view>

namespace kw::generals {

inline constexpr int kWheelSlots = 12;

/// A general's fragments, on a slot of the wheel or as a prize: "name,rarity[,bonus]".
struct WheelFragment {
    explicit WheelFragment(std::string_view text);

    /// How far the light moves on from this slot: "A3" is three forward, "B2" two back.
    int BonusSteps() const;
    /// How many are won; "UP" triples them.
    int Count() const;

    std::string name, rarity, bonus;
};

}  // namespace kw::generals
