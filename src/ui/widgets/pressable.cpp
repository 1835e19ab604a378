#include "ui/widgets/pressable.h"

#include "ui/scene.h"

namespace kw::ui {
namespace {

constexpr float kPressedShade = 0.8f;

}  // namespace

Pressable::Pressable(std::string name, Action onTap) : Widget(std::move(name)), onTap_(std::move(onTap)) {}

void Pressable::OnHold(Action action, float repeatSeconds) {
    onHold_ = std::move(action);
    holdRepeat_ = repeatSeconds;
}

void Pressable::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) UpdateLook();
}

void Pressable::Tap() {
    if (!enabled_ || !onTap_) return;
    if (OwningScene()) OwningScene()->clicked.Emit();
    // A copy, as the action may replace itself.
    const Action action = onTap_;
    action();
}

void Pressable::SetDown(bool down) {
    down_ = down;
    UpdateLook();
    if (const auto action = onPress_) action(down);
}

void Pressable::UpdateLook() {
    // A backdrop that takes taps is not a button, and should not flash.
    const bool shaded = down_ && Frame().height < kScreen.height / 3;
    SetShade(shaded ? kPressedShade : 1);
}

}  // namespace kw::ui
