#pragma once

#include <chrono>

namespace kw::app {

class Application;
class Window;

/// Runs an application in a window, in real time.
class MainLoop {
public:
    MainLoop(Application& application, Window& window) : application_(application), window_(window) {}

    /// Frames at a steady rate, until the window is closed.
    void Run();
    /// Input, an update and, if anything changed, a drawing. False once the window is closed.
    bool Frame();

    int FramesDrawn() const { return framesDrawn_; }

private:
    using Clock = std::chrono::steady_clock;

    Application& application_;
    Window& window_;
    Clock::time_point lastFrame_ = Clock::now();
    int framesDrawn_ = 0;
};

}  // namespace kw::app
