#pragma once

#include <span>

#include "ui/widgets/list.h"

namespace kw::core {

/// A vertical list of any length, drawn with a pool of views that just covers the screen. A view that scrolls out
/// moves to the other end and is drawn anew, so the pool always stands in the order of the data. See RecyclingGrid.
/// Lines are as high as a cell, unless `itemHeight` is given: then each is as high as its highest item.
class unlimitedGrid : public ui::ListView {
public:
    unlimitedGrid(std::string name, int maxPerLine, float cellHeight);

    /// Adds one view to the parent.
    std::function<ui::Node&(ui::Node& parent)> itemPrefab;
    /// Draws the item in the view. Views beyond the end of the data are hidden instead.
    std::function<void(ui::Node& view, int dataIndex)> renderItem;
    /// After views were drawn.
    ui::Action renderAllItemCallBack;
    /// For views of different heights: how high the item's view is at that width (MeasureItem tells), at least the
    /// cell height. It is asked for every item that initData does not keep, and for all when the width changes, so an
    /// owner of long lists keeps what it was told.
    std::function<float(int dataIndex, float width)> itemHeight;

    /// The height of the view of that item at that width, drawn aside.
    float MeasureItem(int dataIndex, float width);

    /// The space between lines; 8 at first.
    void SetLineGap(float gap);

    /// Takes the number of items, and makes the views that are missing. Follow it with one of the two below.
    /// With views of different heights, the first `keptItems` are known to be as they were, and are not measured again.
    void initData(int count, int keptItems = 0);
    /// Scrolls the item's line to the top, as far as the list goes, and draws every view.
    void renderItemByIndex(int dataIndex);
    /// Draws every view where the list stands.
    void renderItemByLastIndex();

    int DataCount() const { return dataCount; }

protected:
    /// The shown views, and the index of the item in the first.
    std::span<ui::Node* const> ShownViews() const;
    int FirstIndex() const { return firstLine_ * maxPerLine; }

private:
    void creatItem();
    void onMove();
    void updateItem(int poolIndex);
    void onRenderCompelte();
    void MovePoolTo(int line);

    float Pitch() const { return cellHeight + lineGap_; }
    bool Grows() const { return static_cast<bool>(itemHeight); }
    void MeasureLines(int keptItems);
    void Remeasure();
    /// From the top of the first line to that of this one, gaps included.
    float LineTop(int line) const;
    void FitViewHeight(ui::Node& view, int dataIndex) const;
    int Lines() const { return (dataCount + maxPerLine - 1) / maxPerLine; }
    int PoolLines() const;
    int FirstLineAt(float top) const;

    ui::Grid& grid;
    const int maxPerLine;
    const float cellHeight;
    int dataCount = 0;
    std::vector<ui::Node*> childers;
    /// For views of different heights: the top of every line, and one past the last; and the width measured at.
    std::vector<float> lineTops_;
    float measuredWidth_ = 0;
    ui::Node* measurer_ = nullptr;

    float lineGap_ = ui::theme::kGap;
    /// Where the list stands, or will once it is shown.
    float top_ = 0;
    int firstLine_ = 0;
};

}  // namespace kw::core
