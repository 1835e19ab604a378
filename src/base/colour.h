#pragma once

#include <algorithm>
#include <cstdint>

namespace kw {

/// Red, green, blue and opacity, each from 0 to 1.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Colour Hex(std::uint32_t rgb) {
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255};
    }

    /// As 0xRRGGBB.
    constexpr std::uint32_t Rgb() const { return Byte(r) << 16 | Byte(g) << 8 | Byte(b); }
    static constexpr std::uint32_t Byte(float channel) {
        return channel > 0 ? static_cast<std::uint32_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
    }

    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// This colour moved `share` of the way to the other.
    constexpr Colour Mixed(Colour other, float share) const {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share,
                a + (other.a - a) * share};
    }

    constexpr Colour operator*(Colour other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Colour&) const = default;
};

}  // namespace kw
