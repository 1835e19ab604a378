/*
 * Turns each scrolling request into a wish that the next layout grants. ScrollTo, CentreOn and
 * Push record a content point in wanted_ and its place in the view in wantedAt_, then call Settle;
 * ArrangeContent, once it knows the new sizes, clamps the wish into position_ and shifts the
 * content. Settle compares the position before and after, and emits scrolled once layout is over.
 * Fling runs Push on each frame with falling speed until gliding_ is cancelled.
 */
#include "ui/widgets/scroll_view.h"

#include "ui/painter.h"
#include "ui/scene.h"

namespace kw::ui {
namespace {

/// Wider than any content; finite, so that rows can share it out.
constexpr float kEndless = 1e6f;
constexpr float kFriction = 3.5f, kSlowest = 20, kFastest = 5000;
constexpr float kThumbWidth = 2, kShortestThumb = 24;

float Clamped(float value, float most) { return value > 0 ? std::min(value, most) : 0; }

/// The least movement that brings a stretch inside a view.
float Shortfall(float start, float end, float viewStart, float viewEnd) {
    if (start < viewStart) return start - viewStart;
    // A stretch of 50 to 250 in a view of 0 to 100 gives min(150, 50) = 50: one longer than the
    // view stops with its start at the view's start.
    return end > viewEnd ? std::min(end - viewEnd, start - viewStart) : 0;
}

}  // namespace

ScrollView::ScrollView(std::string name, Direction direction)
    : Widget(std::move(name)), direction_(direction), content_(Add<Stack>("content")) {
    Clipped();
    if (direction == Direction::Horizontal) {
        content_.AsRow();
    } else {
        Grow();
        if (direction == Direction::Vertical) content_.AsColumn();
    }
}

void ScrollView::ScrollTo(Point position) {
    gliding_.Cancel();
    wanted_ = position;
    wantedAt_ = 0;
    Settle();
}

void ScrollView::ScrollToEnd() { ScrollTo({kEndless, kEndless}); }

void ScrollView::CentreOn(Point contentPoint) {
    gliding_.Cancel();
    wanted_ = contentPoint;
    wantedAt_ = 0.5f;
    Settle();
}

void ScrollView::ScrollIntoView(Node& node) {
    const Rect area = node.Bounds(), view = Bounds();
    const Point movement{Shortfall(area.x, area.Right(), view.x, view.Right()),
                         Shortfall(area.y, area.Bottom(), view.y, view.Bottom())};
    if (movement != Point{}) ScrollTo(position_ + movement);
}

bool ScrollView::AtEnd() const { return (Limit() - position_).Length() < 1; }

Point ScrollView::Limit() const {
    return {std::max(content_.Frame().width - Frame().width, 0.0f),
            std::max(content_.Frame().height - Frame().height, 0.0f)};
}

void ScrollView::Settle() {
    const Point before = position_;
    Relayout();
    // A hidden view skips this and keeps its wish until it is next arranged; that later change
    // emits nothing.
    if (IsShown()) OwningScene()->UpdateLayout();
    if (position_ != before) scrolled.Emit();
}

bool ScrollView::Follows(Point movement) const {
    const Point limit = Limit();
    if (direction_ == Direction::Both) return limit != Point{};
    const bool vertical = std::abs(movement.y) >= std::abs(movement.x);
    return direction_ == Direction::Vertical ? vertical && limit.y > 0 : !vertical && limit.x > 0;
}

void ScrollView::Push(Point pixels) {
    // Leaves gliding_ running, as Fling's frames come through here.
    wanted_ = position_ + pixels;
    wantedAt_ = 0;
    Settle();
}

void ScrollView::Fling(Point pixelsPerSecond) {
    gliding_.Cancel();
    const float speed = pixelsPerSecond.Length();
    if (speed < kSlowest) return;
    gliding_ = EachFrame([this, velocity = pixelsPerSecond * std::min(1.0f, kFastest / speed)](float seconds) mutable {
        const Point before = position_;
        Push(velocity * seconds);
        // Exponential, so the slowing does not depend on the frame rate: from 5000 the speed is
        // about 151 after a second and falls under 20 after about 1.6.
        velocity = velocity * std::exp(-kFriction * seconds);
        if (position_ == before || velocity.Length() < kSlowest) gliding_.Cancel();
    });
}

Extent ScrollView::MeasureContent(float maxWidth) {
    const Extent content = content_.Measure(direction_ == Direction::Vertical ? maxWidth : kEndless);
    return {std::min(content.width, maxWidth), content.height};
}

void ScrollView::ArrangeContent() {
    const Extent view = Frame().Size();
    const Extent wants = content_.Measure(direction_ == Direction::Vertical ? view.width : kEndless);
    const float width = direction_ == Direction::Vertical ? view.width : std::max(wants.width, view.width);
    // At least as large as the view, so that short content can be justified within it.
    const float height = direction_ == Direction::Horizontal ? view.height : std::max(wants.height, view.height);
    content_.Arrange({0, 0, width, height});
    // Other children, such as a list's empty note, cover the view and do not scroll.
    for (const auto& child : Children()) {
        if (child.get() != &content_ && child->IsSwitchedOn()) child->Arrange(LocalRect());
    }

    const Point limit = Limit();
    // Centring on x = 500 in a view 300 wide wants 500 - 300 * 0.5 = 350, before the clamp.
    position_ = {Clamped(wanted_.x - view.width * wantedAt_, limit.x),
                 Clamped(wanted_.y - view.height * wantedAt_, limit.y)};
    // The wish is spent here. If the huge one of ScrollToEnd stayed, later layouts would jump to
    // the new end.
    wanted_ = position_;
    wantedAt_ = 0;
    content_.SetOffset(position_ * -1);
    // The thumb follows the content's length, which changes without a word to this view.
    if (const Rect thumb = Thumb(); thumb != thumb_) {
        thumb_ = thumb;
        Redraw();
    }
}

Rect ScrollView::Thumb() const {
    const float hidden = Limit().y, height = Frame().height;
    if (direction_ != Direction::Vertical || hidden <= 0) return {};
    // 300 in view and 300 hidden give a thumb of 300 * 300 / 600 = 150.
    const float thumb = std::max(height * height / (height + hidden), kShortestThumb);
    return {Frame().width - kThumbWidth, (height - thumb) * position_.y / hidden, kThumbWidth, thumb};
}

void ScrollView::PaintContent(Painter& painter) const {
    if (const Rect thumb = Thumb(); !thumb.Empty()) painter.Fill(thumb, theme::kGold.WithAlpha(0.35f));
}

}  // namespace kw::ui
