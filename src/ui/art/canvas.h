#pragma once

#include <string_view>
#include <vector>

#include "ui/art/palette.h"
#include "ui/geometry.h"

using cairo_t = struct _cairo;

namespace kw::ui::art {

class Glyphs;
class Shapes;

/// The stroke around a glyph; half of it shows.
struct Outline {
    Colour colour = kInk;
    float width = 0;
};

/// One picture being drawn. Name a path, then fill, stroke or clip it: canvas.Box(rect, 4).Fill(ink).Stroke(gold).
class Canvas {
public:
    /// Undoes every move, turn and clip made during its life.
    class Scope {
    public:
        explicit Scope(Canvas& canvas);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        cairo_t* cairo_;
    };

    Canvas(cairo_t* cairo, Extent size, Shapes& shapes, Glyphs& glyphs);

    /// The whole picture.
    const Rect area;

    Canvas& Box(Rect box, float radius = 0);
    Canvas& Pill(Rect box) { return Box(box, box.height); }
    /// A box with its corners cut off.
    Canvas& Cut(Rect box, float cut);
    Canvas& Oval(Rect box);
    Canvas& Disc(Point centre, float radius);
    Canvas& Line(const std::vector<Point>& points);
    Canvas& Polygon(const std::vector<Point>& points);

    Canvas& Fill(Paint paint);
    /// Fills with a colour that fades from the middle of the path to its edge.
    Canvas& Glow(Colour colour);
    Canvas& Stroke(Colour colour, float width = 1);
    void Clip();

    Canvas& Move(Point by);
    Canvas& Scale(float x, float y);
    Canvas& Scale(float factor) { return Scale(factor, factor); }
    Canvas& Turn(float degrees, Point about = {});
    /// From now on `design` stands for the middle of the picture, as large as fits.
    void Fit(Rect design);
    /// From now on `design` covers the whole picture.
    void Cover(Rect design);

    /// A file of assets/art, with its origin at `at`.
    void Shape(std::string_view name, Colour cloth = kWhite, Point at = {}, float scale = 1);
    /// The first character of the text, never mirrored.
    void Glyph(std::string_view text, Point centre, float size, Colour colour, Outline outline = {});

private:
    void Centre(Rect design, float scale);

    cairo_t* cairo_;
    Shapes& shapes_;
    Glyphs& glyphs_;
};

/// The point at that distance and angle from a centre; 0° is straight up, and angles run clockwise.
Point Around(Point centre, float radius, float degrees);

}  // namespace kw::ui::art
