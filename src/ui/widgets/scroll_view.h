#pragma once

#include "ui/widgets/boxes.h"

namespace kw::ui {

/// A window on a larger content, moved by dragging (with inertia) or by the wheel.
/// A vertical one grows to fill its column, and in a pop-up fits its content for as long as there is room.
class ScrollView : public Widget<ScrollView> {
public:
    enum class Direction { Vertical, Horizontal, Both };

    explicit ScrollView(std::string name, Direction direction = Direction::Vertical);

    /// A column when vertical, a row when horizontal; for Both, a stack that must be given a Size.
    Stack& Content() { return content_; }
    Direction GetDirection() const { return direction_; }

    /// The point of the content that is at the view's top left.
    Point Position() const { return position_; }
    /// These stop at the content's edges, and may be called while the view is hidden or its content is changing.
    void ScrollTo(Point position);
    void ScrollToStart() { ScrollTo({}); }
    void ScrollToEnd();
    void CentreOn(Point contentPoint);
    /// Scrolls as little as will show the node.
    void ScrollIntoView(Node& node);
    bool AtEnd() const;

    /// The position changed. Never emitted during layout.
    Signal<> scrolled;

    std::string_view Kind() const override { return "scroll"; }
    bool Catches(Point) const override { return true; }

protected:
    Extent MeasureContent(float maxWidth) override;
    void ArrangeContent() override;
    void PaintContent(Painter& painter) const override;

private:
    friend class Input;

    bool Follows(Point movement) const;
    void Push(Point pixels);
    void Fling(Point pixelsPerSecond);
    Point Limit() const;
    /// Where the scroll bar's thumb is drawn; empty for none.
    Rect Thumb() const;
    void Settle();

    Direction direction_;
    Stack& content_;
    Point position_;
    /// The point of the content that is asked for, and the share of the view at which it should stand.
    Point wanted_;
    float wantedAt_ = 0;
    Rect thumb_;
    Job gliding_;
};

}  // namespace kw::ui
