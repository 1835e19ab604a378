#pragma once

#include <cstdint>

#include "base/colour.h"
#include "ui/theme.h"

namespace kw::ui::art {

using namespace theme;

/// A flat colour, or a gradient from the top of a shape to its bottom.
struct Paint {
    constexpr Paint(Colour flat) : top(flat), bottom(flat) {}
    constexpr Paint(Colour from, Colour to) : top(from), bottom(to) {}

    Colour top, bottom;
};

constexpr Paint Fade(std::uint32_t top, std::uint32_t bottom) { return {Colour::Hex(top), Colour::Hex(bottom)}; }

/// Cloth as it looks on a cape or a banner.
constexpr Colour Shaded(Colour cloth) { return cloth.Mixed(kInk, 0.45f); }

constexpr Colour kShadow{0, 0, 0, 0.33f};
constexpr Colour kSheen = kGoldLight.WithAlpha(0.3f);
constexpr Colour kFaintRim = Colour::Hex(0x4E3A22);
constexpr Colour kLockedRim = Colour::Hex(0x7A7268);
constexpr Colour kPurple = Colour::Hex(0x8443A8);

constexpr Paint kLacquerPaint = Fade(0x46291F, 0x2A1B17);
constexpr Paint kPanelPaint = Fade(0x35221B, 0x1E1412);
constexpr Paint kParchmentPaint = Fade(0xF1E4C3, 0xDAC59A);
constexpr Paint kRedPaint = Fade(0xD9503A, 0x7E1E16);
constexpr Paint kGoldPaint = Fade(0xF7E3A1, 0xC8963A);
constexpr Paint kLockedPaint = Fade(0x57504A, 0x38332F);

}  // namespace kw::ui::art
