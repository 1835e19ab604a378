#pragma once

#include <string>
#include <vector>

#include "ui/node.h"
#include "ui/painter.h"

namespace kw::test {

/// What a node paints of itself, without its children: its lines and the names of its pictures.
class PaintedMarks final : public ui::Painter {
public:
    struct Line {
        ui::Point from, to;
        Colour colour;
    };

    explicit PaintedMarks(const ui::Node& node) { node.Paint(*this); }

    void Fill(ui::Rect, Colour) override {}
    void Line(ui::Point from, ui::Point to, float, Colour colour) override { lines.push_back({from, to, colour}); }
    void Picture(std::string_view name, ui::Rect, const PictureOptions&) override { pictures.emplace_back(name); }
    void Text(const ui::TextBlock&, ui::Point, const ui::TextInk&) override {}
    bool OnParchment() const override { return false; }

    /// Whether one of its lines passes within half a pixel of the point.
    bool Reaches(ui::Point point) const {
        return std::ranges::any_of(lines, [point](const struct Line& line) {
            const ui::Point along = line.to - line.from, off = point - line.from;
            const float square = along.x * along.x + along.y * along.y;
            const float share = square > 0 ? std::clamp((off.x * along.x + off.y * along.y) / square, 0.0f, 1.0f) : 0;
            return (line.from + along * share - point).Length() < 0.5f;
        });
    }

    std::size_t LinesOf(Colour colour) const { return std::ranges::count(lines, colour, &Line::colour); }

    std::vector<struct Line> lines;
    std::vector<std::string> pictures;
};

}  // namespace kw::test
