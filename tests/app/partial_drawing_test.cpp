#include <gtest/gtest.h>

#include "drive/canvas.h"
#include "drive/driver.h"
#include "support/client.h"
#include "support/motion.h"
#include "ui/scene.h"

namespace kw::test {
namespace {

/// The largest difference of any channel between two pictures.
int Difference(const ui::Bitmap& a, const ui::Bitmap& b) {
    if (a.width != b.width || a.height != b.height) return 256;
    int most = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            most = std::max(most, std::abs(static_cast<int>(a.pixels[i] >> shift & 255) -
                                           static_cast<int>(b.pixels[i] >> shift & 255)));
        }
    }
    return most;
}

struct Case {
    const char* screen;
    std::function<std::function<void()>(Client&)> start;
};

/// Drawing only what changed, frame after frame, ends in the picture that one whole drawing makes: so every change
/// that the screens make is seen by the drawing.
TEST(PartialDrawing, KeepsEachScreenInMotionAsAWholeDrawingShowsIt) {
    for (const auto& [screen, start] : {Case{"hub", [](Client&) { return std::function<void()>(); }},
                                        Case{"battle", StartMelee}, Case{"war chess", StartWalking}}) {
        SCOPED_TRACE(screen);
        Client client = Enter();
        const std::function<void()> step = start(client);
        drive::Canvas partial;
        ui::Scene& scene = client.Game().scene;
        for (int frame = 0; frame < 360; ++frame) {
            if (step) step();
            client.Driver().Frames(1);
            partial.Renderer().DrawChanges(scene);
        }
        drive::Canvas whole;
        whole.Renderer().Draw(scene);
        EXPECT_LE(Difference(partial.Renderer().Picture(), whole.Renderer().Picture()), 1);
    }
}

}  // namespace
}  // namespace kw::test
