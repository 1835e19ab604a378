/*
 * Checks a grid that shows long lists through a small pool of reused views. Each test hands
 * numbers to the grid, scrolls or replaces them, and then compares the shown views with the items
 * that belong at that position. As item N holds the number N, a view's value tells which item it
 * was last drawn for. All views count their redraws in the fixture's draws, which shows how much
 * work a scroll costs.
 */
#include <numeric>

#include "core/widgets/cell.h"
#include "core/widgets/recycling_grid.h"
#include "ui/stage.h"

namespace kw::core {
namespace {

class Number : public Cell {
public:
    // The counter belongs to the fixture and is shared by all views of the grid, so it has to
    // outlive them.
    explicit Number(int& draws) : Cell("Number"), draws_(draws) {}

    void UpdateShow(int number) {
        value = number;
        ++draws_;
    }

    // No item has the number -1, so a view that was never drawn cannot pass for an item.
    int value = -1;

private:
    int& draws_;
};

class Recycling : public ui::Stage {
protected:
    static constexpr int kColumns = 4;
    static constexpr float kPitch = 100;

    static std::vector<int> Numbers(int count) {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        return numbers;
    }

    /// The views count up without a gap, each stands at its item's place, and together they cover the window.
    void ExpectSound() {
        const auto nodes = ui::FindShown(scene, "Number");
        ASSERT_FALSE(nodes.empty());
        // The cast relies on the name: the views of this grid are the nodes called "Number".
        const int first = static_cast<Number*>(nodes.front())->value;
        int expected = first;
        for (ui::Node* node : nodes) {
            ASSERT_EQ(static_cast<Number*>(node)->value, expected);
            ASSERT_EQ(grid.ViewOf(expected), node);
            ASSERT_NEAR(node->Bounds().y + grid.Position().y, expected / kColumns * kPitch, 6);
            ++expected;
        }
        // The first view must be item 0 or start at or above the window's top edge; otherwise
        // there would be a hole above it.
        EXPECT_TRUE(first == 0 || nodes.front()->Bounds().y <= 0);
        // After the loop, expected is one past the last shown item, so equality with the count
        // means that the list's end is on show.
        EXPECT_TRUE(expected == grid.DataCount() || nodes.back()->Bounds().y + kPitch >= ui::kScreen.height);
    }

    // Members are set up in this order, so the counter is 0 before the grid receives it for its
    // views. A cell of 92 and a gap of 8 make the pitch of 100.
    int draws = 0;
    RecyclingGrid<Number>& grid = root.Add<RecyclingGrid<Number>>("grid", kColumns, kPitch - 8, draws).Fill();
};

TEST_F(Recycling, ScrollingRedrawsOnlyTheViewsThatMoved) {
    grid.Show(Numbers(2001));
    const auto pool = grid.Views().size();
    // The jumps go both ways, by less than a line and by many screens. 2001 items make 501 lines,
    // about 50,100 high, so 1e5 lies beyond the end.
    for (const float top : {150.0f, 1050.0f, 1399.0f, 1100.0f, 30'000.0f, 1e5f, 49'000.0f, 0.0f}) {
        SCOPED_TRACE(top);
        grid.ScrollTo({0, top});
        ExpectSound();
    }

    grid.ScrollTo({0, 1000});
    draws = 0;
    grid.ScrollTo({0, 1000 + kPitch});
    Frames(5);
    // One line further, only the four views that left at the top are drawn again at the bottom.
    // The extra frames would expose late redraws.
    EXPECT_EQ(draws, kColumns);
    EXPECT_EQ(grid.Views().size(), pool);
}

TEST_F(Recycling, NewItemsKeepOrResetThePosition) {
    grid.Show(Numbers(400));
    grid.ScrollTo({0, 5000});
    // 399 items still fill 100 lines, as 400 do, so 5000 remains a valid position and must not
    // move.
    grid.Show(Numbers(399), Scroll::Keep);
    ExpectSound();
    EXPECT_EQ(grid.Position().y, 5000);

    // 100 items are only 25 lines, about 2500 high, so the old position cannot be kept and the
    // grid has to move back. Three items do not even fill a line.
    for (const int count : {100, 3, 400}) {
        grid.Show(Numbers(count), Scroll::Keep);
        Frames(1);
        ExpectSound();
    }

    grid.Hide();
    // The end is asked for after Hide, and the plain Show that follows must not lose it.
    grid.Show(Numbers(1000), Scroll::ToEnd);
    grid.Show();
    ExpectSound();
    EXPECT_TRUE(grid.AtEnd());
    grid.Show(Numbers(1000));
    EXPECT_EQ(grid.Views().front()->value, 0);
    grid.Show(Numbers(0), Scroll::Keep);
    EXPECT_THAT(ui::FindShown(scene, "Number"), testing::IsEmpty());
}

TEST_F(Recycling, EachLineIsAsHighAsItsHighestItem) {
    const auto height = [](int index) { return index % 7 == 0 ? 3 * kPitch : kPitch - 8; };
    grid.itemHeight = [&](int index, float) { return height(index); };
    grid.Show(Numbers(2001), Scroll::ToEnd);
    Frames(1);
    std::vector<float> tops{0};
    for (int first = 0; first < grid.DataCount(); first += kColumns) {
        float line = 0;
        for (int index = first; index < std::min(first + kColumns, grid.DataCount()); ++index) {
            line = std::max(line, height(index));
        }
        tops.push_back(tops.back() + line + 8);
    }
    EXPECT_TRUE(grid.AtEnd());
    EXPECT_NEAR(grid.Position().y + ui::kScreen.height, tops.back(), 16);
    for (const float top : {tops.back(), 1050.0f, 30'000.0f, 0.0f, 49'000.0f}) {
        SCOPED_TRACE(top);
        grid.ScrollTo({0, top});
        Frames(1);
        const auto nodes = ui::FindShown(scene, "Number");
        ASSERT_FALSE(nodes.empty());
        int expected = static_cast<Number*>(nodes.front())->value;
        EXPECT_TRUE(expected == 0 || nodes.front()->Bounds().y <= 0);
        for (ui::Node* node : nodes) {
            const int line = expected / kColumns;
            ASSERT_EQ(static_cast<Number*>(node)->value, expected++);
            ASSERT_NEAR(node->Bounds().y + grid.Position().y, tops[line], 6);
            // Low items are stretched to their line: items 1 to 3 ask for 92 but stand 300 high
            // beside item 0.
            ASSERT_NEAR(node->Bounds().height, tops[line + 1] - tops[line] - 8, 1);
        }
        EXPECT_TRUE(expected == grid.DataCount() || nodes.back()->Bounds().Bottom() >= ui::kScreen.height);
    }

    // Items that are only appended are not measured again.
    int asked = 0;
    grid.itemHeight = [&](int index, float) {
        ++asked;
        return height(index);
    };
    grid.renderItem = [](ui::Node& view, int index) { static_cast<Number&>(view).UpdateShow(index); };
    grid.initData(2010, 2001);
    // Item 2000 stood alone in the last line. New items join that line, so it is measured again
    // along with them: 2000 to 2009 are ten calls.
    EXPECT_EQ(asked, 10);
    // 2010 is one past the last index; the last item must still get a view.
    grid.renderItemByIndex(2010);
    Frames(1);
    EXPECT_EQ(grid.ViewOf(2009)->value, 2009);
}

TEST_F(Recycling, ATapPicksTheItemThatTheViewShowsNow) {
    int picked = -1;
    grid.OnPick([&](Number& view) { picked = view.value; });
    grid.Show(Numbers(400));
    grid.renderItemByIndex(200);
    Swipe({150, 50}, {});
    EXPECT_EQ(picked, 201);
}

}  // namespace
}  // namespace kw::core
