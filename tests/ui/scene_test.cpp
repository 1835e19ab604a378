/*
 * Checks how the node tree shows, schedules, frees, redraws and lays out its nodes. The tests
 * build nodes under root, then step or tap the scene by hand. Frames advances 1/120 s at a time,
 * so 120 frames are one second, and a Tap spends 12 frames of its own. The layout tests read
 * Bounds without running a frame, so a change has to show there at once.
 */
#include "base/log.h"
#include "ui/stage.h"

namespace kw::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Tree = Stage;

TEST_F(Tree, TellsNodesWhenAnAncestorShowsOrHidesThem) {
    Panel& outer = root.Add<Panel>("outer").Hidden();
    Node& inner = outer.Add<Stack>();
    std::string events;
    inner.WhenShown([&] { events += "+"; });
    inner.WhenHidden([&] { events += "-"; });

    // Only a change of effective visibility counts: the first Show adds "+", the second nothing.
    // After inner.Hide adds "-", outer.Hide finds inner already hidden, and inner.Show just sets
    // its own switch.
    outer.Show();
    outer.Show();
    inner.Hide();
    outer.Hide();
    inner.Show();
    EXPECT_EQ(events, "+-");
    EXPECT_TRUE(inner.IsSwitchedOn());
    EXPECT_FALSE(inner.IsShown());
}

TEST_F(Tree, RunsJobsOnlyWhileShownAndAtExactIntervals) {
    Node& node = root.Add<Stack>();
    int polls = 0;
    node.Every(1, [&] { ++polls; });
    // 239 frames are one short of two seconds. The 500 hidden frames must not count, so the single
    // frame after Show completes the second interval.
    Frames(239);
    EXPECT_EQ(polls, 1);
    node.Hide();
    Frames(500);
    node.Show();
    Frames(1);
    EXPECT_EQ(polls, 2);
}

TEST_F(Tree, LetsAButtonDestroyItselfAndFreesItAtTheEndOfTheFrame) {
    Button& button = root.Add<Button>("gone", "删除");
    const Ref<Button> ref = &button;
    bool aliveAfterDestroy = false;
    button.OnTap([&] {
        // The handler is still running here, so the node has to stay allocated, though hidden,
        // until the frame ends.
        button.Destroy();
        aliveAfterDestroy = ref && !button.IsShown();
    });
    button.After(1, [] { FAIL() << "a job outlived its node"; });
    Tap(button);
    Frames(200);
    EXPECT_TRUE(aliveAfterDestroy);
    EXPECT_FALSE(ref);
}

TEST_F(Tree, LogsAnExceptionAndGoesOn) {
    std::vector<std::string> lines;
    const LogListener listener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Button& button = root.Add<Button>("bad", "坏", [] { throw std::runtime_error("in a tap"); });
    root.After(1, [] { throw std::runtime_error("in a job"); });
    bool later = false;
    // Due at the same moment as the throwing job, so it shows that one failure does not drop the
    // jobs behind it.
    root.After(1, [&] { later = true; });
    Tap(button);
    Frames(240);
    EXPECT_THAT(lines, ElementsAre(HasSubstr("in a tap"), HasSubstr("in a job")));
    EXPECT_TRUE(later);
}

TEST_F(Tree, NeedsNoDrawingWhileNothingVisibleChanges) {
    Renderer renderer(art);
    Label& shown = root.Add<Label>("shown", "一");
    Label& covered = root.Add<Panel>("off").Hidden().Add<Label>("hidden");
    renderer.Draw(scene);
    shown.SetText("一");
    covered.SetText("二");
    Frames(10);
    EXPECT_FALSE(scene.NeedsDraw());
    shown.SetOpacity(0.5f);
    EXPECT_TRUE(scene.NeedsDraw());
}

TEST_F(Tree, SharesOutRowsColumnsAndGrids) {
    Column& column = root.Add<Column>().Fill().Padding(12);
    Row& row = column.Add<Row>().Height(50);
    Node& fixed = row.Add<Stack>().Size(65, 20);
    Node& single = row.Add<Stack>().Grow();
    Node& twice = row.Add<Stack>().Grow(2);
    Grid& grid = column.Add<Grid>("", 3).Grow().Gap(9);
    for (int i = 0; i < 4; ++i) grid.Add<Stack>().Height(30);

    // The sums imply a default gap of 8: 12 + 65 + 8 + 100 + 8 + 200 = 393. The three grid columns
    // are (381 - 2 * 9) / 3 = 121 wide.
    EXPECT_EQ(fixed.Bounds(), (Rect{12, 27, 65, 20}));
    EXPECT_EQ(single.Bounds().width, 100);
    EXPECT_EQ(twice.Bounds().Right(), 393);
    EXPECT_EQ(grid.Children()[3]->Bounds(), (Rect{12, 109, 121, 30}));
    fixed.Hide();
    EXPECT_NEAR(single.Bounds().x, 12, 0.01);
}

TEST_F(Tree, FitsAPopupToItsListUntilItMustScroll) {
    Popup& popup = root.Add<Popup>("popup", "标题");
    ScrollView& view = popup.Body().Add<ScrollView>("view");
    Stack& content = view.Content().Add<Stack>().Height(100);
    Button& button = popup.Footer().Add<Button>("ok", "确定", [] {});
    popup.Show();
    EXPECT_EQ(view.Bounds().height, 100);
    content.Height(5000);
    EXPECT_LT(button.Bounds().Bottom(), kScreen.height);
    view.ScrollToEnd();
    EXPECT_EQ(content.Bounds().Bottom(), view.Bounds().Bottom());
}

}  // namespace
}  // namespace kw::ui
