#include <gtest/gtest.h>

#include "drive/canvas.h"
#include "drive/driver.h"
#include "support/client.h"
#include "support/motion.h"
#include "ui/scene.h"

namespace kw::test {
namespace {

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
        EXPECT_LE(ui::LargestDifference(partial.Renderer().Picture(), whole.Renderer().Picture()), 1);
    }
}

}  // namespace
}  // namespace kw::test
