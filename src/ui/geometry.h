#pragma once

#include <algorithm>
#include <cmath>

namespace kw::ui {

/// A position or a displacement in screen pixels; y grows downward.
struct Point {
    float x = 0, y = 0;

    float Length() const { return std::hypot(x, y); }

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;
};

struct Extent {
    float width = 0, height = 0;

    constexpr Extent operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Extent&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Point Origin() const { return {x, y}; }
    constexpr Point Centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Extent Size() const { return {width, height}; }
    constexpr bool Empty() const { return !(width > 0 && height > 0); }

    constexpr bool Contains(Point p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
    constexpr Rect Inset(float dx, float dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }
    constexpr Rect Intersection(Rect other) const {
        const float left = std::max(x, other.x), top = std::max(y, other.y);
        return {left, top, std::min(Right(), other.Right()) - left, std::min(Bottom(), other.Bottom()) - top};
    }
    /// The smallest rectangle that holds both; an empty one adds nothing.
    constexpr Rect Union(Rect other) const {
        if (other.Empty()) return *this;
        if (Empty()) return other;
        const float left = std::min(x, other.x), top = std::min(y, other.y);
        return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
    }
    constexpr bool Meets(Rect other) const { return !Intersection(other).Empty(); }

    constexpr bool operator==(const Rect&) const = default;
};

/// Every screen is laid out at this size; the window scales it.
constexpr Rect kScreen{0, 0, 405, 876};

/// World positions have their origin at the screen's centre and y upward; the screen is 2 units high.
constexpr float kPixelsPerUnit = kScreen.height / 2;
constexpr Point FromWorld(Point world) { return kScreen.Centre() + Point{world.x, -world.y} * kPixelsPerUnit; }
constexpr Point ToWorld(Point screen) {
    return Point{screen.x - kScreen.Centre().x, kScreen.Centre().y - screen.y} * (1 / kPixelsPerUnit);
}

constexpr Point Lerp(Point from, Point to, float share) { return from + (to - from) * share; }

}  // namespace kw::ui
