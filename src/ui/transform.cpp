/*
 * Maps points and rectangles between a node's coordinates and its parent's or the screen's, and
 * chains such maps down the tree.
 */
#include "ui/transform.h"

#include <numbers>

#include "base/numbers.h"

namespace kw::ui {
namespace {

// As y grows downwards, positive degrees turn clockwise: (1, 0) turned by 90 becomes (0, 1).
Point Turned(Point point, float degrees) {
    if (degrees == 0) return point;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians), cosine = std::cos(radians);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

}  // namespace

Point Transform::Apply(Point local) const { return origin + Turned({local.x * scale.x, local.y * scale.y}, degrees); }

Point Transform::ToLocal(Point screen) const {
    // Undoes the steps of Apply in reverse: move, turn, then scale.
    const Point scaled = Turned(screen - origin, -degrees);
    return {Ratio(scaled.x, scale.x), Ratio(scaled.y, scale.y)};
}

Rect Transform::Apply(Rect local) const {
    const Point centre = Apply(local.Centre());
    const float width = local.width * std::abs(scale.x), height = local.height * std::abs(scale.y);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Transform Transform::Then(const Transform& child) const {
    // With origin (10, 0) and scale 2, a child at (5, 0) lands at (20, 0).
    return {Apply(child.origin), {scale.x * child.scale.x, scale.y * child.scale.y}, degrees + child.degrees};
}

}  // namespace kw::ui
