/*
 * Runs the queued events and follows one pointer from press to release. Press finds the target,
 * Move turns the press into a drag or a scroll once it has gone far enough, and Release ends it as
 * a fling, the end of a drag or a tap. The gesture_ field records which of these is under way, and
 * Update adds the parts that depend on time: speed and holding. Typed text goes to the focused
 * field, if there is one.
 */
#include "ui/input.h"

#include "base/log.h"
#include "ui/widgets/input_field.h"
#include "ui/widgets/scroll_view.h"

namespace kw::ui {
namespace {

constexpr float kDragThreshold = 8;
constexpr float kHoldSeconds = 0.5f;
/// How quickly the measured speed of a drag forgets earlier frames.
constexpr float kVelocitySmoothingSeconds = 0.05f;

/// The nearest scroll view at or above the node that passes the test.
template <class Test>
ScrollView* ScrollerAround(Node* node, Test test) {
    for (; node; node = node->Parent()) {
        auto* view = dynamic_cast<ScrollView*>(node);
        if (view && test(*view)) return view;
    }
    return nullptr;
}

}  // namespace

void Input::Update(float seconds) {
    pressedNow = releasedNow = false;
    // Stops after a press or release and leaves the rest for the next frame, so a quick tap shows
    // pressedNow in one frame and releasedNow in a later one.
    for (bool more = true; more && !events_.empty();) {
        const Event event = std::move(events_.front());
        events_.pop_front();
        more = !event.endsFrame;
        Attempt("input", event.run);
    }
    if (focused_ && !focused_->IsShown()) Focus(nullptr);
    if (!held || seconds <= 0) return;

    const Point speed = (position - std::exchange(framePosition_, position)) * (1 / seconds);
    // Blends in the new speed by the frame's share of 0.05 seconds: a third at 60 frames a second,
    // and all of it once a frame lasts 0.05 or longer.
    velocity_ = Lerp(velocity_, speed, std::min(seconds / kVelocitySmoothingSeconds, 1.0f));
    Attempt("hold", [&] { UpdateHold(seconds); });
}

void Input::Press(Point at) {
    LiftTarget();
    pressedNow = held = true;
    position = pressPosition_ = framePosition_ = at;
    velocity_ = {};
    untilHold_ = kHoldSeconds;
    gesture_ = Gesture::Pressing;

    // Found first: a press that closes a tip must not also land on what the tip covered.
    hit_ = scene_.NodeAt(at);
    Attempt("press", [&] { scene_.pressed.Emit(at); });
    if (hit_.Get() != Focused()) Focus(nullptr);
    ScrollerAround(hit_.Get(), [](ScrollView& view) {
        // Refusing every view makes the search walk up to the root, so each scroll view around the
        // press stops gliding.
        view.gliding_.Cancel();
        return false;
    });

    auto* pressable = dynamic_cast<Pressable*>(hit_.Get());
    // Tested after the handlers of the press have run, as they may have hidden or disabled the
    // node.
    target_ = pressable && pressable->Enabled() && pressable->IsShown() ? pressable : nullptr;
    if (target_) target_->SetDown(true);
}

void Input::Move(Point to) {
    Point delta = to - std::exchange(position, to);
    if (gesture_ == Gesture::Pressing && (to - pressPosition_).Length() > kDragThreshold) {
        // Counts from the press itself, so the distance spent on reaching the threshold is not
        // lost to the drag.
        delta = to - pressPosition_;
        BeginDrag();
    }
    if (delta == Point{}) return;
    if (gesture_ == Gesture::Dragging && target_) target_->onDrag_({Drag::Phase::Move, to, delta});
    if (gesture_ == Gesture::Scrolling && scroller_) scroller_->Push(delta * -1);
}

void Input::BeginDrag() {
    const Point movement = position - pressPosition_;
    // Scrolling takes precedence over the target's own drag. If neither wants the movement, the
    // gesture stays Pressing, so the next move tries again and a release can still tap.
    scroller_ = ScrollerAround(hit_.Get(), [&](ScrollView& view) { return view.Follows(movement); });
    if (scroller_) {
        gesture_ = Gesture::Scrolling;
        LiftTarget();
    } else if (target_ && target_->onDrag_) {
        gesture_ = Gesture::Dragging;
        target_->onDrag_({Drag::Phase::Begin, pressPosition_, {}});
    }
}

void Input::Release(Point at) {
    if (!held) return;
    Attempt("drag", [&] { Move(at); });
    releasedNow = true;
    held = false;
    const Gesture gesture = std::exchange(gesture_, Gesture::None);
    // Kept here because LiftTarget clears the field before the gesture is finished below.
    const Ref<Pressable> target = target_;
    const bool onTarget = target && scene_.NodeAt(at) == target.Get();
    Attempt("release", [&] { scene_.released.Emit(at); });
    LiftTarget();

    if (gesture == Gesture::Scrolling && scroller_) scroller_->Fling(velocity_ * -1);
    if (gesture == Gesture::Dragging && target) target->onDrag_({Drag::Phase::End, at, {}});
    if (gesture == Gesture::Pressing && onTarget && target->IsShown()) target->Tap();
}

void Input::UpdateHold(float seconds) {
    const bool waiting = gesture_ == Gesture::Pressing || gesture_ == Gesture::Holding;
    if (!waiting || !target_ || !target_->onHold_ || !target_->IsShown() || (untilHold_ -= seconds) > 0) return;
    // No longer Pressing, so the release will not tap as well and a move will not start a drag.
    gesture_ = Gesture::Holding;
    untilHold_ = target_->holdRepeat_ > 0 ? target_->holdRepeat_ : kUnbounded;
    // Calls a copy, so the handler may replace onHold_ while it runs.
    Action(target_->onHold_)();
}

void Input::LiftTarget() {
    if (Pressable* target = std::exchange(target_, {}).Get()) Attempt(target->Name(), [&] { target->SetDown(false); });
}

void Input::Wheel(Point at, Point pixels) {
    Node* hit = scene_.NodeAt(at);
    // With the axes swapped, a vertical wheel also moves a view that only follows sideways
    // movement.
    const Point sideways{pixels.y, pixels.x};
    for (const Point movement : {pixels, sideways}) {
        if (auto* view = ScrollerAround(hit, [&](ScrollView& v) { return v.Follows(movement); })) {
            return view->Push(movement);
        }
    }
}

void Input::TypeText(std::string_view text) {
    if (focused_) focused_->Insert(text);
}

void Input::Compose(std::string text) {
    if (focused_) focused_->SetComposition(std::move(text));
}

void Input::PressKey(Key key) {
    if (focused_) focused_->HandleKey(key);
}

InputField* Input::Focused() const { return focused_.Get(); }

void Input::Focus(InputField* field) {
    if (field == focused_.Get()) return;
    if (focused_) focused_->SetFocused(false);
    focused_ = field;
    if (field) field->SetFocused(true);
}

}  // namespace kw::ui
