#pragma once

#include <optional>
#include <string_view>

#include "base/colour.h"

namespace kw::core {

/// How a grade colours a label or a sprite: its main colour, and the two ends of its vertical gradient.
struct GradeColours {
    Colour main, top, bottom;

    bool operator==(const GradeColours&) const = default;
};

/// For a rarity or rank: "SSR", "王", "SILVER", "MY"… None for any other code, which leaves colours as they are.
std::optional<GradeColours> RarityColours(std::string_view code);
/// For a stat's grade, "SSS" to "D".
std::optional<GradeColours> StatGradeColours(std::string_view grade);

}  // namespace kw::core
