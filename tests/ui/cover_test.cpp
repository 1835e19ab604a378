/*
 * Checks that marking a page opaque does not change the picture when the page is shrunk or turned
 * and so may leave the label under it in view.
 */
#include "ui/stage.h"

namespace kw::ui {
namespace {

using Cover = Stage;

TEST_F(Cover, APageThatIsScaledOrTurnedDoesNotHideWhatIsUnderIt) {
    struct Case {
        Point scale;
        float degrees;
    };
    for (const auto& [scale, degrees] : {Case{{0.5f, 0.5f}, 0}, Case{{1, 0.9f}, 0}, Case{{1, 1}, 10}}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale.x << " × " << scale.y << ", " << degrees << "°");
        root.Add<Label>("under", "常山赵子龙").PlaceAt({20, 30});
        Panel& page = root.Add<Panel>("page").Fill().Skin("skin/page").Opaque();
        page.SetScale(scale.x, scale.y);
        page.SetRotation(degrees);
        Renderer renderer(art);
        renderer.Draw(scene);
        const Bitmap drawn = renderer.Picture();
        // Without the mark the renderer has no ground to leave out the label, so this second
        // drawing is the reference; the first picture was copied beforehand.
        page.EditTraits().opaque = false;
        renderer.Draw(scene);
        EXPECT_EQ(LargestDifference(drawn, renderer.Picture()), 0);
        root.DestroyChildren();
        Frames(1);
    }
}

}  // namespace
}  // namespace kw::ui
