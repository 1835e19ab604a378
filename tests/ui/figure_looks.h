#pragma once

#include <string_view>

#include "ui/art/art.h"
#include "ui/art/pictures.h"
#include "ui/widgets/sprite.h"

namespace kw::ui {

/// Whether the picture of a figure has a horse under it: a hind leg stands where a walker has nothing.
inline bool DrawsAHorse(Art& art, std::string_view figure) {
    const Bitmap bitmap = art.Draw(figure, picture::kFigureSize, 1);
    const Point hoof = picture::kFigureFeet + Point{-36, -10};
    return bitmap.pixels.at(static_cast<int>(hoof.y) * bitmap.width + static_cast<int>(hoof.x)) >> 24 > 128;
}

/// The screen height of the highest thing that a figure's sprite shows.
inline float TopOfFigure(Art& art, Sprite& sprite) {
    const Bitmap bitmap = art.Draw(sprite.Picture(), picture::kFigureSize, 1);
    const Rect bounds = sprite.Bounds();
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.pixels[y * bitmap.width + x] >> 24 > 40) return bounds.y + bounds.height * y / bitmap.height;
        }
    }
    return bounds.Bottom();
}

}  // namespace kw::ui
