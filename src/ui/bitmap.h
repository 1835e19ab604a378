#pragma once

#include <cstdint>
#include <vector>

namespace kw::ui {

/// Device pixels, row by row, as 0xAARRGGBB with the colour premultiplied by alpha.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

}  // namespace kw::ui
