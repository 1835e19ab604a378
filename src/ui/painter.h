#pragma once

#include <string_view>

#include "base/colour.h"
#include "ui/geometry.h"

namespace kw::ui {

struct TextBlock;
struct TextInk;

/// What a node draws with, in its own coordinates and under its own tint and opacity.
class Painter {
public:
    struct PictureOptions {
        Colour tint;
        bool mirrored = false;
        /// How much of the picture shows, from its left edge.
        float share = 1;
        float degrees = 0;
    };

    virtual void Fill(Rect area, Colour colour) = 0;
    virtual void Line(Point from, Point to, float width, Colour colour) = 0;
    /// The picture of that name, drawn for that size and cached: do not animate the size.
    virtual void Picture(std::string_view name, Rect area, const PictureOptions& options) = 0;
    void Picture(std::string_view name, Rect area) { Picture(name, area, {}); }
    virtual void Text(const TextBlock& block, Point topLeft, const TextInk& ink) = 0;

    /// Whether the node stands on parchment.
    virtual bool OnParchment() const = 0;

protected:
    ~Painter() = default;
};

}  // namespace kw::ui
