/*
 * Scrolls through a list of any length with a limited pool of views. New data sets the content's
 * full height and fills the pool; a draw then places the whole grid at the first pooled line and
 * fills each view from its index. While the list moves, only the views that change ends are drawn
 * again. The pool's order, the grid's offset and firstLine_ must agree, since an item's index is
 * the first index plus the view's place in the pool. The callbacks must be set before initData,
 * which may already call them.
 */
#include "core/widgets/unlimited_grid.h"

#include "base/log.h"
#include "base/numbers.h"
#include "ui/scene.h"

namespace kw::core {
namespace {

/// Room for the marks that reach beyond a card.
constexpr ui::Edges kRim{5, 2, 3, 2};

}  // namespace

unlimitedGrid::unlimitedGrid(std::string name, int maxPerLine, float cellHeight)
    : ListView(std::move(name), 1, Direction::Vertical),
      grid(Content().Padding(kRim).Add<ui::Grid>("", maxPerLine)),
      maxPerLine(std::max(maxPerLine, 1)),
      cellHeight(cellHeight) {
    SetLineGap(lineGap_);
    scrolled.Connect([this] { onMove(); });
    // A layout can move the list too, and tells nobody.
    EachFrame([this](float) {
        // The layout comes first, so that the width compared and the position read below are
        // current.
        OwningScene()->UpdateLayout();
        if (Grows() && grid.Frame().width != measuredWidth_) Remeasure();
        onMove();
    });
}

void unlimitedGrid::SetLineGap(float gap) {
    lineGap_ = gap;
    grid.Gap(ui::theme::kTight, gap);
}

void unlimitedGrid::initData(int count, int keptItems) {
    dataCount = std::max(count, 0);
    if (Grows()) MeasureLines(keptItems);
    // LineTop counts a gap after the last line too, which is taken off here: three lines of 88
    // with gaps of 8 give 288 - 8 = 280. An empty list would come to -8, hence the floor.
    const float linesHeight = std::max(LineTop(Lines()) - lineGap_, 0.0f);
    Content().Height(kRim.top + linesHeight + kRim.bottom);
    EmptyNote().SetShown(dataCount == 0);
    creatItem();
}

void unlimitedGrid::creatItem() {
    const int itemCount = std::min(Lines(), PoolLines()) * maxPerLine;
    // The pool only grows. After a shorter list arrives, the surplus views stay and updateItem
    // hides them.
    while (std::ssize(childers) < itemCount) {
        ui::Node& view = itemPrefab(grid);
        view.EditLayout().height = cellHeight;
        childers.push_back(&view);
    }
}

void unlimitedGrid::renderItemByIndex(int dataIndex) {
    const int line = std::clamp(dataIndex, 0, std::max(dataCount - 1, 0)) / maxPerLine;
    top_ = LineTop(line);
    renderItemByLastIndex();
    ScrollTo({0, top_});
}

void unlimitedGrid::renderItemByLastIndex() {
    // The first line is worked out again from top_, because the number of lines may have changed
    // since the last draw.
    MovePoolTo(FirstLineAt(top_));
    for (int view = 0; view < std::ssize(childers); ++view) updateItem(view);
    onRenderCompelte();
}

void unlimitedGrid::onMove() {
    top_ = Position().y;
    const int line = FirstLineAt(top_);
    const int pool = static_cast<int>(childers.size());
    const int moved = (line - firstLine_) * maxPerLine;
    if (moved == 0) return;
    // After a jump of a whole pool or more no view keeps its item, so all are drawn.
    if (std::abs(moved) >= pool) return renderItemByLastIndex();

    MovePoolTo(line);
    // With 12 views, 4 to a line, one line down rotates by 4 and redraws places 8 to 11. One line
    // up gives (-4 + 12) % 12 = 8, which brings the last four to the front as places 0 to 3.
    std::ranges::rotate(childers, childers.begin() + (moved + pool) % pool);
    const int firstMoved = moved > 0 ? pool - moved : 0;
    for (int view = firstMoved; view < firstMoved + std::abs(moved); ++view) {
        // The children's order in the grid must follow the pool's: going down, each view in turn
        // goes to the end; going up, each takes its own place at the front.
        childers[view]->SetOrder(moved > 0 ? pool : view);
        updateItem(view);
    }
    onRenderCompelte();
}

void unlimitedGrid::updateItem(int poolIndex) {
    ui::Node& view = *childers[poolIndex];
    const int dataIndex = FirstIndex() + poolIndex;
    view.SetShown(dataIndex < dataCount);
    if (dataIndex >= dataCount) return;
    if (Grows()) FitViewHeight(view, dataIndex);
    Attempt(Name(), [&] { renderItem(view, dataIndex); });
}

float unlimitedGrid::MeasureItem(int dataIndex, float width) {
    // One extra view is made at the first measurement and used for all later ones; it never joins
    // the pool.
    if (!measurer_) measurer_ = &itemPrefab(grid);
    Attempt(Name(), [&] { renderItem(*measurer_, dataIndex); });
    // A view may show itself as it is drawn, and this one must stay out of the list.
    measurer_->Hide();
    return measurer_->Measure(width).height;
}

/// Views of different heights can be measured only once the list knows its width.
void unlimitedGrid::Remeasure() {
    const int line = FirstLineAt(top_) + 1;
    // Asked before the heights change, so that a list standing at its end is brought back to its
    // new end.
    const bool atEnd = AtEnd();
    initData(dataCount, 0);
    renderItemByIndex(atEnd ? dataCount : line * maxPerLine);
    OwningScene()->UpdateLayout();
}

void unlimitedGrid::MeasureLines(int keptItems) {
    const float width = grid.Frame().width;
    // A line that was not whole may have grown.
    const int keptLines = width == measuredWidth_ ? std::min(keptItems, dataCount) / maxPerLine : 0;
    measuredWidth_ = width;
    const float cellWidth = (width - ui::theme::kTight * static_cast<float>(maxPerLine - 1)) / maxPerLine;
    lineTops_.resize(std::clamp<std::ptrdiff_t>(std::ssize(lineTops_), 1, keptLines + 1), 0);
    lineTops_.reserve(Lines() + 1);
    for (int first = (std::ssize(lineTops_) - 1) * maxPerLine; first < dataCount; first += maxPerLine) {
        // No line is lower than a cell, so a pool counted in cell heights also covers the screen
        // when lines are higher.
        float height = cellHeight;
        // Until the width is known, every line counts as one cell high.
        for (int item = first; measuredWidth_ > 0 && item < std::min(first + maxPerLine, dataCount); ++item) {
            height = std::max(height, itemHeight(item, cellWidth));
        }
        lineTops_.push_back(lineTops_.back() + height + lineGap_);
    }
}

float unlimitedGrid::LineTop(int line) const {
    if (!Grows()) return Pitch() * static_cast<float>(line);
    return lineTops_.empty() ? 0 : lineTops_[std::clamp<std::ptrdiff_t>(line, 0, std::ssize(lineTops_) - 1)];
}

void unlimitedGrid::FitViewHeight(ui::Node& view, int dataIndex) const {
    const int line = dataIndex / maxPerLine;
    const float height = LineTop(line + 1) - LineTop(line) - lineGap_;
    if (view.GetLayout().height != height) view.EditLayout().height = height;
}

void unlimitedGrid::onRenderCompelte() {
    if (renderAllItemCallBack) renderAllItemCallBack();
}

void unlimitedGrid::MovePoolTo(int line) {
    firstLine_ = line;
    grid.SetOffset({0, LineTop(line)});
}

std::span<ui::Node* const> unlimitedGrid::ShownViews() const {
    // Near the end part of the pool is hidden: 10 items with a first index of 8 leave two views.
    return std::span(childers).first(std::clamp<std::ptrdiff_t>(dataCount - FirstIndex(), 0, std::ssize(childers)));
}

/// A screenful, the line that scrolling cuts in two, and the spare line above.
int unlimitedGrid::PoolLines() const { return Truncate(std::ceil(ui::kScreen.height / Pitch())) + 2; }

int unlimitedGrid::FirstLineAt(float top) const {
    // The line under the top, found by halving for views of different heights.
    const int under = Grows() ? static_cast<int>(std::ranges::upper_bound(lineTops_, top) - lineTops_.begin()) - 1
                              : Truncate(top / Pitch());
    return std::clamp(under - 1, 0, std::max(Lines() - PoolLines(), 0));
}

}  // namespace kw::core
