#pragma once

#include <chrono>

namespace kw::app {

class Program;
class Window;

/// Runs a program in a window, in real time.
class MainLoop {
public:
    MainLoop(Program& program, Window& window) : program_(program), window_(window) {}

    using Clock = std::chrono::steady_clock;

    /// Frames at a steady rate, until the window is closed or that time has come.
    void Run(Clock::time_point until = Clock::time_point::max());
    /// Input, an update and, if anything changed, a drawing. False once the window is closed.
    bool Frame();

    int FramesDrawn() const { return framesDrawn_; }

private:
    Program& program_;
    Window& window_;
    Clock::time_point lastFrame_ = Clock::now();
    int framesDrawn_ = 0;
};

}  // namespace kw::app
