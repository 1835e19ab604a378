#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "ui/geometry.h"

namespace kw::ui {
class Node;
}

namespace kw::drive {

class Canvas;

/// Something that the driver was asked to do and could not.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where a press on a target goes.
struct Aim {
    ui::Point centre;
    /// The name of the node that would take the press in the target's place; "" for none.
    std::string obstacle;
};

/// The whole client with no window. Nothing moves, not even its clock, unless a call runs frames.
///
/// A target is a node's name, or "text:" and the exact text of a label; "#K" after either picks the K-th shown match.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / app::Application::kFramesPerSecond;

    /// `clock` is the device's own clock.
    Driver(const platform::Device& device, platform::ManualClock& clock, Canvas& canvas, std::string serverAddress);

    app::Application& App() { return application_; }

    void Frames(int count);
    /// Runs after every frame from now on, in place of what was given before; an empty one stops it.
    void AfterEachFrame(std::function<void()> step) { afterFrame_ = std::move(step); }
    /// Waits in real time for a reply and runs the frame that delivers it. False, with no frame run, when none came.
    bool Deliver(std::chrono::milliseconds limit);
    /// Delivers until no request is in flight. False when the time ran out.
    bool Settle(std::chrono::milliseconds limit);

    /// The shown nodes that the target names; with "#K", that one or none.
    std::vector<ui::Node*> Matches(std::string_view target);
    /// The first of them; throws when there is none.
    ui::Node& Find(std::string_view target);
    /// Scrolls the target into view.
    Aim TakeAim(std::string_view target);

    // One frame each.
    void Press(ui::Point position);
    void Move(ui::Point position);
    void Release(ui::Point position);
    /// Replaces the text of an input field, key by key.
    void Type(std::string_view target, std::string text);

    /// Presses and releases at the target's centre. Throws afterwards when another node took the press.
    void Tap(std::string_view target);

    void Draw();
    void Screenshot(const std::string& file);

private:
    platform::ManualClock& clock_;
    Canvas& canvas_;
    app::Application application_;
    std::function<void()> afterFrame_;
};

}  // namespace kw::drive
