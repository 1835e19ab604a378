#pragma once

#include "ui/widget.h"

namespace kw::ui {

struct Drag {
    enum class Phase { Begin, Move, End };

    Phase phase;
    /// The pointer on the screen, and how far it moved since the last call.
    Point position, delta;
};

/// A container that takes presses: the base of buttons, cards and rows.
class Pressable : public Widget<Pressable> {
public:
    explicit Pressable(std::string name, Action onTap = {});

    /// A press and a release on it, with no drag or hold between.
    void OnTap(Action action) { onTap_ = std::move(action); }
    /// True as the pointer goes down; false as it comes up or a scroll takes over.
    void OnPress(std::function<void(bool down)> action) { onPress_ = std::move(action); }
    /// After half a second of pressing, in place of the tap; again every `repeatSeconds` if that is above 0.
    void OnHold(Action action, float repeatSeconds = 0);
    /// Drags that start here come to the action. Inside a scroll view, those along its direction still scroll.
    void OnDrag(std::function<void(const Drag&)> action) { onDrag_ = std::move(action); }

    /// A disabled one swallows presses and does nothing.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    /// Does what a tap does.
    void Tap();
    bool Connected() const { return onTap_ || onPress_ || onHold_ || onDrag_; }

    std::string_view Kind() const override { return "button"; }
    bool Catches(Point) const override { return true; }

protected:
    bool IsDown() const { return down_; }
    /// Called when it goes down or up, or is enabled or disabled. By default it darkens while down.
    virtual void UpdateLook();

private:
    friend class Input;

    void SetDown(bool down);

    Action onTap_, onHold_;
    std::function<void(bool)> onPress_;
    std::function<void(const Drag&)> onDrag_;
    float holdRepeat_ = 0;
    bool enabled_ = true, down_ = false;
};

}  // namespace kw::ui
