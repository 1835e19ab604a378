#pragma once

#include <cstdint>
#include <string_view>

#include "base/colour.h"

namespace kw::ui::art {

/// What a picture's name asks for. It points into the name, and no name is malformed.
struct Subject {
    explicit Subject(std::string_view pictureName);

    /// The comma-separated hints after '#'; a missing or unreadable one gives "" or the fallback.
    std::string_view Hint(int index) const;
    int NumberHint(int index, int fallback) const;
    Colour ColourHint(int index) const;

    std::uint32_t Hash() const;
    Colour Cloth() const;

    std::string_view path;    ///< everything before the hints
    std::string_view folder;  ///< before the first '/'
    std::string_view name;    ///< without folders, "icon" or frame suffix
    std::string_view hints;
    bool portrait = false;
    bool attacking = false;
    int frame = -1;  ///< negative when the name has no frame suffix
};

/// From "RRGGBB"; white when it is unreadable.
Colour ReadColour(std::string_view hex);

}  // namespace kw::ui::art
