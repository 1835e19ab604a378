#pragma once

#include <string_view>

#include "ui/art/canvas.h"

namespace kw::ui::art {

/// The backing of a widget, drawn to whatever size the widget has.
struct Skin {
    std::string_view name;
    Extent size;
    void (*draw)(Canvas&);
};

/// The skin of that name (without "skin/"), or null.
const Skin* FindSkin(std::string_view name);

}  // namespace kw::ui::art
