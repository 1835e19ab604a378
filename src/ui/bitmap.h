#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace kw::ui {

/// Device pixels, row by row, as 0xAARRGGBB with the colour premultiplied by alpha.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

/// The largest difference of any colour channel between two pictures; 256 when their sizes differ.
inline int LargestDifference(const Bitmap& a, const Bitmap& b) {
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size()) return 256;
    int most = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            const int one = static_cast<int>(a.pixels[i] >> shift & 255),
                      other = static_cast<int>(b.pixels[i] >> shift & 255);
            most = std::max(most, std::abs(one - other));
        }
    }
    return most;
}

}  // namespace kw::ui
