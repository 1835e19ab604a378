#pragma once

#include <deque>

#include "ui/scene.h"
#include "ui/widgets/pressable.h"

namespace kw::ui {

class ScrollView;

/// Turns a scene's raw pointer and keyboard input into taps, holds, drags, scrolling and typing.
class Input {
public:
    explicit Input(Scene& scene) : scene_(scene) {}

    /// An event that ends the frame's input is a press or a release.
    void Queue(Action event, bool endsFrame = false) { events_.push_back({std::move(event), endsFrame}); }
    void Update(float seconds);

    void Press(Point position);
    void Move(Point position);
    void Release(Point position);
    void Wheel(Point position, Point pixels);
    void TypeText(std::string_view text);
    void Compose(std::string text);
    void PressKey(Key key);

    InputField* Focused() const;
    void Focus(InputField* field);

    bool pressedNow = false, releasedNow = false, held = false;
    Point position;

private:
    enum class Gesture { None, Pressing, Holding, Dragging, Scrolling };

    struct Event {
        Action run;
        bool endsFrame;
    };

    void BeginDrag();
    void UpdateHold(float seconds);
    void LiftTarget();

    Scene& scene_;
    std::deque<Event> events_;
    Gesture gesture_ = Gesture::None;
    Ref<> hit_;
    Ref<Pressable> target_;
    Ref<ScrollView> scroller_;
    Ref<InputField> focused_;
    Point pressPosition_, framePosition_, velocity_;
    float untilHold_ = 0;
};

}  // namespace kw::ui
