#pragma once

#include <limits>

#include "ui/geometry.h"

namespace kw::ui {

class Node;

/// How a node arranges its children.
enum class Flow {
    Stack,   ///< on top of each other, centred
    Row,     ///< left to right, centred vertically
    Column,  ///< top to bottom, stretched to the width; a child of fixed width is centred
    Grid,    ///< in equal columns, line by line
};

enum class Align { Auto, Start, Centre, End, Stretch };

enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// Where a node stands in its parent. All but InFlow lie over the flow and add nothing to the parent's size.
enum class Placement { InFlow, Anchored, AtPoint, Filling };

struct Edges {
    float top = 0, right = 0, bottom = 0, left = 0;
};

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// A node's wishes for itself and for its children. Set them through the methods of Widget.
struct Layout {
    static constexpr float kFitContent = -1;

    float width = kFitContent, height = kFitContent;
    float minWidth = 0, minHeight = 0, maxHeight = kUnbounded;
    float grow = 0;
    Align self = Align::Auto;
    Placement placement = Placement::InFlow;
    Anchor anchor = Anchor::Centre;
    Point point;

    Flow flow = Flow::Stack;
    int columns = 1;
    float gapX = 0, gapY = 0;
    Edges padding;
    Align items = Align::Auto;
    Align justify = Align::Start;
    bool even = false;
};

/// The size that the children of a node take, padding included, within a width.
Extent MeasureChildren(Node& parent, float maxWidth);
/// Gives every child its frame within the parent's.
void ArrangeChildren(Node& parent);

}  // namespace kw::ui
