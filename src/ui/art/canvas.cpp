/*
 * Wraps a cairo context in chainable calls. The methods that name a path replace the current one;
 * Fill, Glow and Stroke keep it, so that one path can take several of them, while Clip uses it up.
 * Moves, scales and turns add up until a Scope ends, and they affect what is named afterwards,
 * because cairo fixes a path's points when they are added. Shape and Glyph work in a Scope of
 * their own and replace the current path.
 */
#include "ui/art/canvas.h"

#include <numbers>

#include "ui/art/glyphs.h"
#include "ui/art/shapes.h"

namespace kw::ui::art {
namespace {

constexpr float kDegree = std::numbers::pi_v<float> / 180;

// Measured in the current coordinates, without stroke width or clip; an empty path gives zeros.
struct PathBounds {
    explicit PathBounds(cairo_t* cairo) { cairo_path_extents(cairo, &left, &top, &right, &bottom); }

    double left = 0, top = 0, right = 0, bottom = 0;
};

// Takes over the caller's reference to the gradient; the context keeps its own for as long as it
// is the source.
void FillGradient(cairo_t* cairo, cairo_pattern_t* gradient, Colour from, Colour to) {
    cairo_pattern_add_color_stop_rgba(gradient, 0, from.r, from.g, from.b, from.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, to.r, to.g, to.b, to.a);
    cairo_set_source(cairo, gradient);
    cairo_pattern_destroy(gradient);
    cairo_fill_preserve(cairo);
}

void SetColour(cairo_t* cairo, Colour colour) { cairo_set_source_rgba(cairo, colour.r, colour.g, colour.b, colour.a); }

/// As much of a corner as the box has room for.
float LimitCorner(Rect box, float corner) { return std::max(0.0f, std::min({corner, box.width / 2, box.height / 2})); }

// True when the matrix has a negative determinant. Turning leaves the sign alone, and two flips
// cancel out: scales of -2 and 2 give -4, which counts as mirrored.
bool IsMirrored(cairo_t* cairo) {
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    return matrix.xx * matrix.yy < matrix.xy * matrix.yx;
}

}  // namespace

Canvas::Scope::Scope(Canvas& canvas) : cairo_(canvas.cairo_) { cairo_save(cairo_); }

Canvas::Scope::~Scope() { cairo_restore(cairo_); }

Canvas::Canvas(cairo_t* cairo, Extent size, Shapes& shapes, Glyphs& glyphs)
    : area{0, 0, size.width, size.height}, cairo_(cairo), shapes_(shapes), glyphs_(glyphs) {
    cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
}

Canvas& Canvas::Box(Rect box, float radius) {
    radius = LimitCorner(box, radius);
    // The corners of the inner box are the centres of the four arcs, and cairo joins each arc to
    // the next with a straight line. A pill of 25 by 3 asks for radius 3 and gets 1.5.
    const Rect inner = box.Inset(radius, radius);
    cairo_new_path(cairo_);
    cairo_arc(cairo_, inner.Right(), inner.Bottom(), radius, 0, 90 * kDegree);
    cairo_arc(cairo_, inner.x, inner.Bottom(), radius, 90 * kDegree, 180 * kDegree);
    cairo_arc(cairo_, inner.x, inner.y, radius, 180 * kDegree, 270 * kDegree);
    cairo_arc(cairo_, inner.Right(), inner.y, radius, 270 * kDegree, 360 * kDegree);
    cairo_close_path(cairo_);
    return *this;
}

Canvas& Canvas::Cut(Rect box, float cut) {
    cut = LimitCorner(box, cut);
    const Rect inner = box.Inset(cut, cut);
    return Polygon({{inner.x, box.y},
                    {inner.Right(), box.y},
                    {box.Right(), inner.y},
                    {box.Right(), inner.Bottom()},
                    {inner.Right(), box.Bottom()},
                    {inner.x, box.Bottom()},
                    {box.x, inner.Bottom()},
                    {box.x, inner.y}});
}

Canvas& Canvas::Oval(Rect box) {
    cairo_new_path(cairo_);
    // Scaling by zero would put the context into an error state that stops all later drawing. The
    // old path is already gone, so a following Fill paints nothing.
    if (box.Empty()) return *this;
    // The path outlives the Scope but the scaling does not, so a later Stroke has the same width
    // all round.
    const Scope scope(*this);
    Move(box.Centre()).Scale(box.width / 2, box.height / 2);
    cairo_arc(cairo_, 0, 0, 1, 0, 360 * kDegree);
    cairo_close_path(cairo_);
    return *this;
}

Canvas& Canvas::Disc(Point centre, float radius) { return Oval(Rect{centre.x, centre.y}.Inset(-radius, -radius)); }

Canvas& Canvas::Line(const std::vector<Point>& points) {
    cairo_new_path(cairo_);
    // Without a current point, the first call merely moves there.
    for (const Point point : points) cairo_line_to(cairo_, point.x, point.y);
    return *this;
}

Canvas& Canvas::Polygon(const std::vector<Point>& points) {
    Line(points);
    cairo_close_path(cairo_);
    return *this;
}

Canvas& Canvas::Fill(Paint paint) {
    if (paint.top == paint.bottom) {
        SetColour(cairo_, paint.top);
        cairo_fill_preserve(cairo_);
    } else {
        const PathBounds bounds(cairo_);
        FillGradient(cairo_, cairo_pattern_create_linear(0, bounds.top, 0, bounds.bottom), paint.top, paint.bottom);
    }
    return *this;
}

Canvas& Canvas::Glow(Colour colour) {
    const PathBounds bounds(cairo_);
    const double x = (bounds.left + bounds.right) / 2, y = (bounds.top + bounds.bottom) / 2;
    // The fade ends at half the path's width, so in a path taller than wide the far top and bottom
    // stay clear.
    FillGradient(cairo_, cairo_pattern_create_radial(x, y, 0, x, y, bounds.right - x), colour, colour.WithAlpha(0));
    return *this;
}

Canvas& Canvas::Stroke(Colour colour, float width) {
    SetColour(cairo_, colour);
    cairo_set_line_width(cairo_, width);
    cairo_stroke_preserve(cairo_);
    return *this;
}

// Narrows the clip and empties the path; the clip widens again when a surrounding Scope ends.
void Canvas::Clip() { cairo_clip(cairo_); }

Canvas& Canvas::Move(Point by) {
    cairo_translate(cairo_, by.x, by.y);
    return *this;
}

Canvas& Canvas::Scale(float x, float y) {
    cairo_scale(cairo_, x, y);
    return *this;
}

Canvas& Canvas::Turn(float degrees, Point about) {
    // Brings the point to the origin, turns, and moves back, so that the point itself stays in
    // place.
    Move(about);
    cairo_rotate(cairo_, degrees * kDegree);
    return Move(about * -1);
}

// Both sides of the design must be above zero. A design of 24 by 24 in an area of 48 by 30 has
// ratios 2 and 1.25: Fit takes 1.25, Cover takes 2.
void Canvas::Fit(Rect design) { Centre(design, std::min(area.width / design.width, area.height / design.height)); }

void Canvas::Cover(Rect design) { Centre(design, std::max(area.width / design.width, area.height / design.height)); }

// The area is in the coordinates that the canvas began with, so this belongs before other moves
// and scales; a second call would build on the first.
void Canvas::Centre(Rect design, float scale) { Move(area.Centre()).Scale(scale).Move(design.Centre() * -1); }

void Canvas::Shape(std::string_view name, Colour cloth, Point at, float scale) {
    const Scope scope(*this);
    Move(at).Scale(scale);
    cairo_new_path(cairo_);
    shapes_.Draw(cairo_, name, cloth);
}

void Canvas::Glyph(std::string_view text, Point centre, float size, Colour colour, Outline outline) {
    if (text.empty()) return;
    const Scope scope(*this);
    const float scale = size / Glyphs::kSize;
    // Flips the character back on a mirrored canvas; its centre still moves to the mirrored place.
    Move(centre).Scale(IsMirrored(cairo_) ? -scale : scale, scale);
    cairo_new_path(cairo_);
    cairo_append_path(cairo_, glyphs_.Outline(text));
    // The pen is scaled along with the glyph, so dividing keeps the width in the caller's units:
    // at scale 0.5 a width of 2 is set as 4. The fill comes second and covers the inner half.
    if (outline.width > 0) Stroke(outline.colour, outline.width / scale);
    Fill(colour);
}

Point Around(Point centre, float radius, float degrees) {
    // The y axis points down, hence the minus: 0° gives (0, -1) and 90° gives (1, 0), times the
    // radius.
    return centre + Point{std::sin(degrees * kDegree), -std::cos(degrees * kDegree)} * radius;
}

}  // namespace kw::ui::art
