#pragma once

#include <vector>

#include "ui/geometry.h"

namespace kw::ui {

/// The parts of a drawing that must be drawn again: a few rectangles of whole device pixels within the target.
/// Rectangles that overlap, or that lie so close that one pass costs less than two, are merged.
class Damage {
public:
    explicit Damage(Rect target) : target_(target) {}

    void Add(Rect device);
    const std::vector<Rect>& Areas() const { return areas_; }

private:
    Rect target_;
    std::vector<Rect> areas_;
};

}  // namespace kw::ui
