#include "ui/painter.h"
#include "ui/stage.h"

namespace kw::ui {
namespace {

using Drawing = Stage;

/// A gauge: how much of it is filled, and with what.
struct Gauge {
    float share = 0;
    Colour colour;
    bool operator==(const Gauge&) const = default;
};

void PaintGauge(Painter& painter, Extent size, const Gauge& gauge) {
    painter.Fill({0, 0, size.width * gauge.share, size.height}, gauge.colour);
}

TEST_F(Drawing, ACanvasRedrawsWhenItsModelChangesAndOnlyThen) {
    const Gauge half{0.5f, theme::kRed};
    auto& gauge = root.Add<Canvas<Gauge>>("gauge", PaintGauge, half).Size(200, 40).PlaceAt({200, 400});
    Renderer partial(art), whole(art);
    partial.DrawChanges(scene);

    gauge.Draw(half);
    Frames(1);
    EXPECT_FALSE(scene.NeedsDraw());
    EXPECT_THAT(partial.DrawChanges(scene), testing::IsEmpty());

    for (const Gauge& changed : {Gauge{0.8f, theme::kRed}, Gauge{0.8f, theme::kJade}}) {
        gauge.Draw(changed);
        EXPECT_EQ(gauge.Drawn(), changed);
        EXPECT_TRUE(scene.NeedsDraw());
        const std::vector<Rect> shown = partial.DrawChanges(scene);
        ASSERT_EQ(shown.size(), 1u);
        // A pixel of rounding on each side, and one more for the edges that SDL rounds its own way.
        const Rect allowed = gauge.Bounds().Inset(-3, -3);
        EXPECT_EQ(shown.front().Intersection(allowed), shown.front());
        whole.Draw(scene);
        EXPECT_LE(LargestDifference(partial.Picture(), whole.Picture()), 1);
        // Only the renderer that drew the scene last draws its changes alone.
        partial.Draw(scene);
    }
}

}  // namespace
}  // namespace kw::ui
