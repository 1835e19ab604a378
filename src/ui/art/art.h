#pragma once

#include <memory>
#include <string_view>

#include "ui/bitmap.h"
#include "ui/geometry.h"

namespace kw::platform {
class Assets;
}

namespace kw::ui {

/// Draws any picture from its name. A PNG of that name among the assets wins over the drawn picture.
class Art {
public:
    explicit Art(const platform::Assets& assets);
    ~Art();

    /// The size that a picture has when nothing gives it another.
    Extent NativeSize(std::string_view name);

    /// The picture filling `size` at `scale` device pixels per screen pixel: ceil(size × scale) pixels.
    /// Mirroring turns shapes, never glyphs. Every name draws something.
    Bitmap Draw(std::string_view name, Extent size, float scale, bool mirrored = false);

private:
    struct Studio;
    std::unique_ptr<Studio> studio_;
};

}  // namespace kw::ui
