/*
 * Turns each tour into a GoogleTest test of its own, grouped under "Gallery/" and its feature.
 * Running one plays the tour on a Visitor, which calls Shoot back at each picture. Shoot checks
 * the layout, then either saves the picture or compares two ways of drawing it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/numbers.h"
#include "base/text.h"
#include "drive/canvas.h"
#include "drive/driver.h"
#include "support/tour.h"
#include "ui/scene.h"

namespace kw::test {
namespace {

/// Takes one tour, and checks and draws each of its screens. With $KW_GALLERY set, it saves them in that folder.
class GalleryTest : public testing::Test {
public:
    explicit GalleryTest(const Tour& tour) : tour_(tour) {}

    void TestBody() override {
        // SCALE counts only when pictures are saved: with SCALE=2 and no $KW_GALLERY the canvas
        // still gets 1.
        const char* scale = std::getenv("SCALE");
        Visitor client(std::make_shared<drive::Canvas>(folder_ && scale ? ParseFloat(scale) : 1),
                       std::bind_front(&GalleryTest::Shoot, this));
        tour_.Take(client);
        // Without this a tour that takes no picture would pass with nothing checked.
        EXPECT_GT(shots_, 0) << "The tour shows nothing";
    }

private:
    void Shoot(Client& client, std::string_view name) {
        ++shots_;
        if (const auto problems = client.Lint(); !problems.empty()) {
            // ADD_FAILURE does not end the test, so one run reports the problems of the later
            // screens too.
            ADD_FAILURE() << name << ":\n  " << Join(problems, "\n  ");
        }
        if (!folder_) return DrawBothWays(client, name);
        const std::string file = fmt::format("{}/{}.png", folder_, name);
        client.Screenshot(file);
        fmt::print("{}\n", file);
    }

    /// Drawing only what changed since the last screen ends in the picture that a whole drawing makes.
    void DrawBothWays(Client& client, std::string_view name) {
        ui::Scene& scene = client.Game().scene;
        ui::Renderer& renderer = byChanges_.Renderer();
        // The order matters. The renderer still holds the last screen, so the changes are drawn on
        // top of that; the whole drawing comes second and is also the base for the next screen. A
        // difference of 1 is accepted.
        renderer.DrawChanges(scene);
        // A copy, because the whole drawing below replaces the renderer's picture.
        const ui::Bitmap drawn = renderer.Picture();
        renderer.Draw(scene);
        EXPECT_LE(ui::LargestDifference(drawn, renderer.Picture()), 1) << name << " drawn by changes";
    }

    const Tour& tour_;
    // Kept for the whole tour, since drawing by changes needs the screen before.
    drive::Canvas byChanges_;
    const char* folder_ = std::getenv("KW_GALLERY");
    int shots_ = 0;
};

}  // namespace
}  // namespace kw::test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (const kw::test::Tour& tour : kw::test::Tours()) {
        // The factory runs inside RUN_ALL_TESTS, after this loop has ended, and holds the tour by
        // reference. The tours must stay in place until then. GoogleTest deletes the test that the
        // factory returns.
        testing::RegisterTest(("Gallery/" + tour.feature).c_str(), tour.name.c_str(), nullptr, nullptr, __FILE__,
                              __LINE__, [&tour] { return new kw::test::GalleryTest(tour); });
    }
    return RUN_ALL_TESTS();
}
