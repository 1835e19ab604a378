#pragma once

#include "ui/geometry.h"

namespace kw::ui {

/// Maps a node's own coordinates to the screen's: scale, then turn clockwise, then move.
struct Transform {
    Point origin;
    Point scale{1, 1};
    float degrees = 0;

    Point Apply(Point local) const;
    /// The inverse of Apply.
    Point ToLocal(Point screen) const;
    /// The rectangle scaled and moved about its centre, but left upright.
    Rect Apply(Rect local) const;
    /// This transform applied after a child's.
    Transform Then(const Transform& child) const;
};

}  // namespace kw::ui
