/*
 * Pairs a text's size with its weight, and names presets.
 */
#pragma once

namespace kw::ui {

struct Font {
    float size = 16;
    bool bold = false;
};

constexpr Font kTitle{24, true}, kHeading{22, true}, kStrong{18, true}, kBody{16}, kCaption{14}, kSmall{12};

}  // namespace kw::ui
