#pragma once

#include <string_view>

#include "base/colour.h"

namespace kw::ui::art {

/// What marks a profession out.
struct Calling {
    std::string_view name;
    std::string_view arm;
    Colour badge;
    Colour portraitTint;
    bool robed = false;
    bool swings = true;
};

/// The profession of that name, or null.
const Calling* FindCalling(std::string_view profession);

/// How a general is dressed; the same name always gives the same costume.
struct Costume {
    Costume(std::string_view name, std::string_view profession);

    const Calling& calling;
    Colour cloth;
    std::string_view hat;
    std::string_view beard;  ///< empty when clean-shaven
};

}  // namespace kw::ui::art
