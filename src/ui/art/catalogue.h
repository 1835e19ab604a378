#pragma once

#include <functional>
#include <string_view>

#include "ui/art/canvas.h"

namespace kw::ui::art {

/// How one picture is drawn. It points into the name that it was chosen for.
struct Drawing {
    Extent nativeSize;
    std::function<void(Canvas&)> draw;
};

/// The drawing for any name at all.
Drawing ChooseDrawing(std::string_view name, Shapes& shapes);

}  // namespace kw::ui::art
