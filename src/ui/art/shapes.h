#pragma once

#include <librsvg/rsvg.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/colour.h"
#include "ui/geometry.h"

namespace kw::platform {
class Assets;
}

namespace kw::ui::art {

struct Unreference {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <class Object>
using Owned = std::unique_ptr<Object, Unreference>;

/// The SVG files in assets/art, each parsed once for every cloth that it is worn in.
/// In a file, currentColor is the cloth and a part without a fill takes the cloth's shade.
class Shapes {
public:
    explicit Shapes(const platform::Assets& assets) : assets_(assets) {}

    /// The file's view box; nothing when there is no such file.
    std::optional<Rect> Bounds(std::string_view name);
    /// Draws in the file's own coordinates. A missing file draws nothing.
    void Draw(cairo_t* cairo, std::string_view name, Colour cloth);

private:
    struct Shape {
        Owned<RsvgHandle> document;
        RsvgRectangle bounds{};
    };

    const Shape* Find(std::string_view name, Colour cloth);

    const platform::Assets& assets_;
    std::map<std::pair<std::string, std::uint32_t>, Shape> parsed_;
};

}  // namespace kw::ui::art
