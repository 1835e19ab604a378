/*
 * Checks that drawing only the changed areas gives the picture that a whole drawing gives, and
 * that it really draws less. A renderer's DrawChanges returns the areas it drew: the whole screen
 * at first, nothing when nothing changed, and small rectangles after a small change. That relies
 * on the same renderer having drawn the scene last, and on the scene still listing its changes;
 * when either fails, the whole screen is drawn again. The tests compare pictures for correctness
 * and areas for economy.
 */
#include "ui/stage.h"

namespace kw::ui {
namespace {

using PartialDrawing = Stage;

// Overlapping areas count twice, so the sum is an upper bound for what was covered.
float Area(const std::vector<Rect>& areas) {
    float sum = 0;
    for (const Rect& area : areas) sum += area.width * area.height;
    return sum;
}

/// A busy page: a skin, a grid of labels and a small sprite on top.
struct Page {
    explicit Page(Node& root) {
        Panel& page = root.Add<Panel>("page").Fill();
        Column& column = page.Add<Column>().Fill().Padding(12);
        for (int i = 0; i < 12; ++i) column.Add<Label>("", fmt::format("第{}行：常山赵子龙", i));
        token = &root.Add<Sprite>("token", "icon/bagua").Size(24).PlaceAt({200, 400});
    }
    // The scene owns the sprite, so this pointer holds only until the sprite is destroyed.
    Sprite* token;
};

TEST_F(PartialDrawing, AFrameInWhichOneSmallNodeMovedShowsOnlyWhereItWasAndIs) {
    const Page page(root);
    Renderer renderer(art);
    const std::vector<Rect> first = renderer.DrawChanges(scene);
    EXPECT_EQ(first, (std::vector<Rect>{kScreen}));
    EXPECT_THAT(renderer.DrawChanges(scene), testing::IsEmpty());

    // Both places matter: the old one must be painted over and the new one painted, so the bounds
    // are read before and after the move.
    const Rect before = page.token->Bounds();
    page.token->SetOffset({5, 3});
    const Rect after = page.token->Bounds();
    const std::vector<Rect> shown = renderer.DrawChanges(scene);
    ASSERT_THAT(shown, testing::Not(testing::IsEmpty()));
    // A pixel of rounding on each side, and one more for the edges that SDL rounds its own way.
    const Rect allowed = before.Union(after).Inset(-3, -3);
    // An area equal to its own intersection with the allowed one lies wholly inside it.
    for (const Rect& area : shown) EXPECT_EQ(area.Intersection(allowed), area) << area.x << "," << area.y;
    EXPECT_LE(Area(shown), allowed.width * allowed.height);
}

TEST_F(PartialDrawing, ManyPartialFramesEndInTheSamePictureAsOneWholeDrawing) {
    const Page page(root);
    Sprite& turning = root.Add<Sprite>("turning", "icon/arrow").Size(40).PlaceAt({80, 600});
    Label& fading = root.Add<Label>("fading", "渐隐").PlaceAt({300, 650});
    ScrollView& view = root.Add<ScrollView>("view").Size(150, 120).PlaceAt({280, 780});
    Column& list = view.Content().Add<Column>();
    for (int i = 0; i < 20; ++i) list.Add<Label>("", fmt::format("条目{}", i));
    Label& changing = root.Add<Label>("changing", "一");
    std::vector<Ref<>> added;

    // The second renderer waits until the loop is over, because a drawing by it in between would
    // force the first to draw everything.
    Renderer partial(art), whole(art);
    float shown = 0;
    for (int frame = 0; frame < 120; ++frame) {
        page.token->SetOffset({frame * 1.5f, frame * -2.0f});
        // The periods of 7, 10, 5, 9, 13, 17 and 23 frames differ, so moves, fades, additions and
        // reordering meet in changing combinations.
        page.token->SetScale(1 + frame % 7 * 0.1f);
        turning.SetRotation(frame * 7.0f);
        fading.SetOpacity(1 - frame % 10 * 0.1f);
        view.ScrollTo({0, frame * 3.0f});
        changing.SetText(std::string(frame % 5 + 1, 'x'));
        // Toggles 14 times, at frames 0, 9 and so on to 117, and so ends as it began.
        if (frame % 9 == 0) turning.SetShown(!turning.IsSwitchedOn());
        if (frame % 13 == 0)
            added.emplace_back(&root.Add<Sprite>("", "icon/check").Size(30).PlaceAt({50, 100 + frame * 5.0f}));
        if (frame % 17 == 5 && !added.empty() && added.front()) added.front()->Destroy();
        if (frame % 23 == 0) page.token->BringToFront();
        Frames(1);
        shown += Area(partial.DrawChanges(scene));
    }
    whole.Draw(scene);
    EXPECT_LE(LargestDifference(partial.Picture(), whole.Picture()), 1);
    // Allows 30 screens' worth for 120 frames, the whole first one included. Without this limit, a
    // renderer that redrew everything each time would pass the comparison above.
    EXPECT_LT(shown, 120 * kScreen.width * kScreen.height / 4) << "most frames drew the whole screen";
}

TEST_F(PartialDrawing, AScaledPictureThatAChangeCutsThroughIsDrawnAsAWholeDrawingDrawsIt) {
    // A halo squashed flat, and a slot grown a little, each overlapped by a small thing that moves.
    for (const Point scale : {Point{1, 0.3f}, Point{1.1f, 1.1f}}) {
        Sprite& scaled = root.Add<Sprite>("scaled", "skin/halo").Size(84).PlaceAt({200, 400});
        scaled.SetScale(scale.x, scale.y);
        Sprite& mover = root.Add<Sprite>("mover", "icon/check").Size(20).PlaceAt({170, 390});
        Renderer renderer(art);
        renderer.DrawChanges(scene);
        for (int step = 1; step <= 12; ++step) {
            mover.SetOffset({step * 3.0f, step * 1.0f});
            Frames(1);
            renderer.DrawChanges(scene);
            // Copied before the whole drawing below replaces the renderer's picture.
            const Bitmap partial = renderer.Picture();
            // The same renderer draws the reference, so the next DrawChanges may still be partial.
            // It also starts from a whole picture, so a failure belongs to its own step and is not
            // carried over from earlier ones.
            renderer.Draw(scene);
            ASSERT_LE(LargestDifference(partial, renderer.Picture()), 1) << "scale " << scale.y << ", step " << step;
        }
        scaled.Destroy();
        mover.Destroy();
        // Lets a frame pass without the old pair before the next scale is set up.
        Frames(1);
    }
}

TEST_F(PartialDrawing, DrawsWholeWhenAnotherRendererDrewTheSceneMeanwhile) {
    const Page page(root);
    Renderer window(art), other(art);
    window.DrawChanges(scene);
    page.token->SetOffset({40, 40});
    // This drawing takes in the move to 40. If the window then drew only the move from 40 to 80,
    // its picture would keep the token at its first place.
    other.Draw(scene);
    page.token->SetOffset({80, 80});
    EXPECT_EQ(window.DrawChanges(scene), (std::vector<Rect>{kScreen}));
    other.Draw(scene);
    // Both pictures come from whole drawings, so not even one step of rounding is allowed.
    EXPECT_EQ(LargestDifference(window.Picture(), other.Picture()), 0);
}

TEST_F(PartialDrawing, ASceneLeftUndrawnStopsListingItsChangesAndIsThenDrawnWhole) {
    const Page page(root);
    Renderer renderer(art);
    renderer.DrawChanges(scene);
    // Each sprite comes and goes within a frame that nobody draws; a list of such changes would
    // grow for as long as the scene stayed undrawn.
    for (int i = 0; i < 5000; ++i) {
        root.Add<Sprite>("", "icon/check").Size(30).PlaceAt({50, 100}).Destroy();
        Frames(1);
    }
    EXPECT_EQ(renderer.DrawChanges(scene), (std::vector<Rect>{kScreen}));
    // After the one whole drawing, changes are listed again: a shift by one pixel must cost less
    // than a hundredth of the screen.
    page.token->SetOffset({1, 1});
    EXPECT_LT(Area(renderer.DrawChanges(scene)), kScreen.width * kScreen.height / 100);
}

}  // namespace
}  // namespace kw::ui
