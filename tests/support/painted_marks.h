#pragma once

#include <string>
#include <vector>

#include "ui/node.h"
#include "ui/painter.h"

namespace kw::test {

/// What a node paints of itself, without its children: the ends of its lines and the names of its pictures.
class PaintedMarks final : public ui::Painter {
public:
    explicit PaintedMarks(const ui::Node& node) { node.Paint(*this); }

    void Fill(ui::Rect, Colour) override {}
    void Line(ui::Point from, ui::Point to, float, Colour) override { lineEnds.insert(lineEnds.end(), {from, to}); }
    void Picture(std::string_view name, ui::Rect, const PictureOptions&) override { pictures.emplace_back(name); }
    void Text(const ui::TextBlock&, ui::Point, const ui::TextInk&) override {}
    bool OnParchment() const override { return false; }

    /// Whether one of its lines passes within half a pixel of the point.
    bool Reaches(ui::Point point) const {
        for (std::size_t end = 1; end < lineEnds.size(); end += 2) {
            const ui::Point from = lineEnds[end - 1], along = lineEnds[end] - from;
            const ui::Point off = point - from;
            const float square = along.x * along.x + along.y * along.y;
            const float share = square > 0 ? std::clamp((off.x * along.x + off.y * along.y) / square, 0.0f, 1.0f) : 0;
            if ((from + along * share - point).Length() < 0.5f) return true;
        }
        return false;
    }

    std::vector<ui::Point> lineEnds;
    std::vector<std::string> pictures;
};

}  // namespace kw::test
