/*
 * Sizes and places the children of a node. MeasureChildren tells how much room they want within a
 * width, and ArrangeChildren gives them frames inside the size that the node has received,
 * measured from its own top left corner. Rows, columns, stacks and grids each have their own way,
 * but most share Within, which fits a child into a cell, and Walk, which spaces items along the
 * flow. Children outside the flow are placed last.
 */
#include "ui/layout.h"

#include <numeric>

#include "ui/node.h"

namespace kw::ui {
namespace {

/// A child in the flow, with its size along the flow.
struct Item {
    Node* node;
    float length = 0;
    // Zero for an item that keeps its measured length; otherwise its weight in sharing the free
    // room.
    float grow = 0;
};

using Items = std::vector<Item>;

Items InFlow(Node& parent) {
    Items items;
    for (const auto& child : parent.Children()) {
        if (child->IsSwitchedOn() && child->GetLayout().placement == Placement::InFlow) items.push_back({child.get()});
    }
    return items;
}

// A negative width or height means that none is set, so zero is a fixed size too.
bool HasWidth(const Node& node) { return node.GetLayout().width >= 0; }
bool HasHeight(const Node& node) { return node.GetLayout().height >= 0; }

float Gaps(std::size_t count, float gap) { return count > 1 ? gap * static_cast<float>(count - 1) : 0; }

float Sum(const Items& items, float Item::*member) {
    return std::accumulate(items.begin(), items.end(), 0.0f, [&](float sum, const Item& i) { return sum + i.*member; });
}

// The child's own wish comes first, then the parent's setting for its items, then what is usual
// for the flow.
Align Across(const Node& child, const Layout& parent, Align usual) {
    const Align own = child.GetLayout().self;
    return own != Align::Auto ? own : parent.items != Align::Auto ? parent.items : usual;
}

// Stretch falls into the last case. A child that was stretched leaves no room, so it starts at 0,
// while one with a fixed size ends up centred.
float Lead(Align align, float room) { return align == Align::Start ? 0 : align == Align::End ? room : room / 2; }

/// The child's frame in a cell. A fixed size never stretches.
Rect Within(Node& child, Rect cell, Align horizontal, Align vertical) {
    Extent size = child.Measure(cell.width);
    if (horizontal == Align::Stretch && !HasWidth(child)) size.width = cell.width;
    if (vertical == Align::Stretch && !HasHeight(child)) size.height = cell.height;
    return {cell.x + Lead(horizontal, cell.width - size.width), cell.y + Lead(vertical, cell.height - size.height),
            size.width, size.height};
}

/// Shares the free room among the growing items.
void Distribute(Items& items, float room) {
    // Growing items still have length 0 here, so the sum holds only the others. With 90 free,
    // weights 1 and 2 get 30 and 60. Without growing items the weights are 0, but then nothing is
    // divided by them.
    const float weights = Sum(items, &Item::grow), free = std::max(room - Sum(items, &Item::length), 0.0f);
    for (Item& item : items) {
        if (item.grow > 0) item.length = free * item.grow / weights;
    }
}

/// When a row is too full, its widest flexible items give way first.
void Squeeze(Items& items, float room) {
    std::vector<Item*> flexible;
    for (Item& item : items) {
        if (HasWidth(*item.node)) {
            room -= item.length;
        } else if (item.grow == 0) {
            flexible.push_back(&item);
        }
    }
    std::ranges::sort(flexible, {}, &Item::length);
    // From the narrowest up, each item takes at most an equal share of what is left, and what it
    // does not need goes to the wider ones. Lengths 20, 50 and 60 in a room of 100 become 20, 40
    // and 40.
    for (std::size_t left = flexible.size(); Item * item : flexible) {
        item->length = std::min(item->length, std::max(room, 0.0f) / static_cast<float>(left--));
        room -= item->length;
    }
}

Items RowItems(Node& row, float innerWidth) {
    const Layout& layout = row.GetLayout();
    Items items = InFlow(row);
    const float room = innerWidth - Gaps(items.size(), layout.gapX);
    for (Item& item : items) {
        // A fixed width rules out growing. In an even row every other item grows with a weight of
        // at least 1.
        if (!HasWidth(*item.node)) item.grow = std::max(item.node->GetLayout().grow, layout.even ? 1.0f : 0.0f);
        if (item.grow == 0) item.length = item.node->Measure(innerWidth).width;
    }
    // Must come before Distribute: growing items get only what the others leave, which in a row
    // that is too full is nothing.
    if (Sum(items, &Item::length) > room) Squeeze(items, room);
    Distribute(items, room);
    return items;
}

/// Calls `place` with each item's start along the flow.
template <class Place>
void Walk(const Items& items, float room, float gap, Align justify, Place place) {
    const float free = std::max(room - Sum(items, &Item::length) - Gaps(items.size(), gap), 0.0f);
    const bool spread = justify == Align::Stretch && items.size() > 1;
    // The free room goes into the gaps. Three items of 20 in 100 with a gap of 5 leave 30, so the
    // gap becomes 20 and the items start at 0, 40 and 80. A single item has no gap to widen and is
    // centred instead.
    if (spread) gap += free / static_cast<float>(items.size() - 1);
    float start = spread ? 0 : Lead(justify, free);
    for (const Item& item : items) {
        place(item, start);
        start += item.length + gap;
    }
}

Extent MeasureRow(Node& row, float innerWidth) {
    const Items items = RowItems(row, innerWidth);
    Extent size{Gaps(items.size(), row.GetLayout().gapX), 0};
    float widthPerWeight = 0;
    for (const Item& item : items) {
        // Measured again at its final width, since a child's height can depend on it.
        const Extent wanted = item.node->Measure(item.length);
        size.height = std::max(size.height, wanted.height);
        if (item.grow > 0) {
            // Growing items get widths in proportion to their weights, so the most demanding one
            // decides for all. Weights 1 and 2 that want 30 and 40 need 30 and 20 per weight, so
            // together they ask for 30 * 3 = 90.
            widthPerWeight = std::max(widthPerWeight, wanted.width / item.grow);
        } else {
            size.width += item.length;
        }
    }
    size.width += widthPerWeight * Sum(items, &Item::grow);
    return size;
}

void ArrangeRow(Node& row, Rect inner) {
    const Layout& layout = row.GetLayout();
    Walk(RowItems(row, inner.width), inner.width, layout.gapX, layout.justify, [&](const Item& item, float start) {
        const Rect cell{inner.x + start, inner.y, item.length, inner.height};
        item.node->Arrange(Within(*item.node, cell, Align::Stretch, Across(*item.node, layout, Align::Centre)));
    });
}

void ArrangeColumn(Node& column, Rect inner) {
    const Layout& layout = column.GetLayout();
    Items items = InFlow(column);
    for (Item& item : items) {
        if (!HasHeight(*item.node)) item.grow = item.node->GetLayout().grow;
        if (item.grow == 0) item.length = item.node->Measure(inner.width).height;
    }
    // Unlike a row, a column is never squeezed: children that are too tall together run over its
    // lower end.
    Distribute(items, inner.height - Gaps(items.size(), layout.gapY));
    for (Item& item : items) {
        // Capped after the sharing, so what an item gives up does not go to other growing items.
        // Walk counts it as free room and places it by the column's justify setting.
        if (item.grow > 0) item.length = std::min(item.length, item.node->GetLayout().maxHeight);
    }
    Walk(items, inner.height, layout.gapY, layout.justify, [&](const Item& item, float start) {
        const Rect cell{inner.x, inner.y + start, inner.width, item.length};
        item.node->Arrange(Within(*item.node, cell, Across(*item.node, layout, Align::Stretch), Align::Stretch));
    });
}

/// A column, or a stack, whose children share one place.
Extent MeasurePile(Node& parent, float innerWidth) {
    const Layout& layout = parent.GetLayout();
    const Items items = InFlow(parent);
    const bool column = layout.flow == Flow::Column;
    Extent size{0, column ? Gaps(items.size(), layout.gapY) : 0};
    for (const Item& item : items) {
        const Extent wanted = item.node->Measure(innerWidth);
        size.width = std::max(size.width, wanted.width);
        // A column adds the heights up, while a stack is as high as its tallest child.
        size.height = column ? size.height + wanted.height : std::max(size.height, wanted.height);
    }
    return size;
}

void ArrangeStack(Node& stack, Rect inner) {
    for (const Item& item : InFlow(stack)) {
        const Align align = Across(*item.node, stack.GetLayout(), Align::Centre);
        item.node->Arrange(Within(*item.node, inner, align, align));
    }
}

/// Calls `visit` with each child and its cell; gives the size that the grid wants.
template <class Visit>
Extent WalkGrid(Node& grid, Rect inner, Visit visit) {
    const Layout& layout = grid.GetLayout();
    const Items items = InFlow(grid);
    // Must be at least 1, because the loop below advances by it and the cell width is divided by
    // it.
    const std::size_t columns = layout.columns;
    const float cellWidth = (inner.width - Gaps(columns, layout.gapX)) / static_cast<float>(columns);
    float widest = 0, top = 0;
    for (std::size_t first = 0; first < items.size(); first += columns) {
        const auto line = std::span(items).subspan(first, std::min(columns, items.size() - first));
        Rect cell{inner.x, inner.y + top, cellWidth, 0};
        for (const Item& item : line) {
            const Extent wanted = item.node->Measure(cellWidth);
            widest = std::max(widest, wanted.width);
            // The whole line is measured before any cell is visited, since its tallest child sets
            // the height of all its cells.
            cell.height = std::max(cell.height, wanted.height);
        }
        if (layout.justify == Align::Centre) {
            // Centres a last line that is not full. One item in three columns of 100 with a gap of
            // 10 moves right by 2 * 110 / 2 = 110, into the middle column.
            cell.x += static_cast<float>(columns - line.size()) * (cellWidth + layout.gapX) / 2;
        }
        for (const Item& item : line) {
            visit(*item.node, cell);
            cell.x += cellWidth + layout.gapX;
        }
        top += cell.height + layout.gapY;
    }
    if (items.empty()) return {};
    // Cells are equally wide, so the widest child counts for every column. The loop adds a gap
    // after each line, and the one after the last is taken off again.
    return {widest * static_cast<float>(columns) + Gaps(columns, layout.gapX), top - layout.gapY};
}

void ArrangeGrid(Node& grid, Rect inner) {
    WalkGrid(grid, inner, [&](Node& child, Rect cell) {
        const Align align = Across(child, grid.GetLayout(), Align::Stretch);
        // A child of fixed height cannot stretch and would be centred by Lead, so it goes to the
        // top of its cell instead.
        child.Arrange(Within(child, cell, align, align == Align::Stretch && HasHeight(child) ? Align::Start : align));
    });
}

Rect OverlayFrame(Node& child, Rect parent) {
    const Layout& layout = child.GetLayout();
    if (layout.placement == Placement::Filling) return parent;
    if (layout.placement == Placement::AtPoint) {
        const Extent size = child.Measure(kScreen.width);
        // The point is where the middle of the child goes, not its corner.
        return {layout.point.x - size.width / 2, layout.point.y - size.height / 2, size.width, size.height};
    }

    constexpr Align kThirds[] = {Align::Start, Align::Centre, Align::End};
    // Anchors count row by row through a three by three square: 5 gives 5 % 3 = 2, the right side,
    // and 5 / 3 = 1, the middle row.
    const int anchor = static_cast<int>(layout.anchor);
    const Align horizontal = layout.self == Align::Stretch ? Align::Stretch : kThirds[anchor % 3];
    // An overlay that does not stretch may be wider than a small parent, so it is measured with at
    // least the width of the screen.
    Extent size = child.Measure(horizontal == Align::Stretch ? parent.width : std::max(parent.width, kScreen.width));
    if (horizontal == Align::Stretch && !HasWidth(child)) size.width = parent.width;
    return {Lead(horizontal, parent.width - size.width) + layout.point.x,
            Lead(kThirds[anchor / 3], parent.height - size.height) + layout.point.y, size.width, size.height};
}

}  // namespace

Extent MeasureChildren(Node& parent, float maxWidth) {
    const Layout& layout = parent.GetLayout();
    const Extent padding{layout.padding.left + layout.padding.right, layout.padding.top + layout.padding.bottom};
    const float innerWidth = std::max(maxWidth - padding.width, 0.0f);
    // Measuring a grid is the same walk as arranging it, with a visit that does nothing, so both
    // agree on the cells.
    const Extent size = layout.flow == Flow::Row    ? MeasureRow(parent, innerWidth)
                        : layout.flow == Flow::Grid ? WalkGrid(parent, {0, 0, innerWidth, 0}, [](Node&, Rect) {})
                                                    : MeasurePile(parent, innerWidth);
    return {size.width + padding.width, size.height + padding.height};
}

void ArrangeChildren(Node& parent) {
    if (parent.Children().empty()) return;
    const Layout& layout = parent.GetLayout();
    const Rect whole{0, 0, parent.Frame().width, parent.Frame().height};
    const Edges& padding = layout.padding;
    // Padding larger than the node leaves an empty inner box, not one of negative size.
    const Rect inner{padding.left, padding.top, std::max(whole.width - padding.left - padding.right, 0.0f),
                     std::max(whole.height - padding.top - padding.bottom, 0.0f)};
    switch (layout.flow) {
        case Flow::Stack: ArrangeStack(parent, inner); break;
        case Flow::Row: ArrangeRow(parent, inner); break;
        case Flow::Column: ArrangeColumn(parent, inner); break;
        case Flow::Grid: ArrangeGrid(parent, inner); break;
    }
    for (const auto& child : parent.Children()) {
        const bool overlay = child->GetLayout().placement != Placement::InFlow;
        // Overlays go by the whole frame and ignore the padding, which only holds for children in
        // the flow.
        if (overlay && child->IsSwitchedOn()) child->Arrange(OverlayFrame(*child, whole));
    }
}

}  // namespace kw::ui
