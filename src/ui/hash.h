#pragma once

#include <functional>

namespace kw::ui {

/// One well-mixed 64-bit key from several hashable values.
template <class... Values>
std::size_t HashOf(const Values&... values) {
    std::size_t key = 0;
    const auto mix = [&key](std::size_t hash) {
        key = (key ^ hash) * 0x9E3779B97F4A7C15 + 1;
        key ^= key >> 29;
    };
    (mix(std::hash<Values>()(values)), ...);
    return key;
}

}  // namespace kw::ui
