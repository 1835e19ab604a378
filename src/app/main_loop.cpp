#include "app/main_loop.h"

#include <thread>

#include "app/program.h"
#include "app/window.h"
#include "base/log.h"

namespace kw::app {
namespace {

using namespace std::chrono_literals;

constexpr auto kFrameTime = 1'000'000'000ns / Program::kFramesPerSecond;
/// After a stall, animations go on from where they were instead of jumping to their end.
constexpr float kLongestStepSeconds = 0.25f;

}  // namespace

void MainLoop::Run(Clock::time_point until) {
    for (auto due = Clock::now(); due < until && Frame(); std::this_thread::sleep_until(due)) {
        due = std::max(due + kFrameTime, Clock::now());
    }
}

bool MainLoop::Frame() {
    if (!window_.ReadInput(program_.Scene())) return false;
    const auto now = Clock::now();
    const std::chrono::duration<float> step = now - std::exchange(lastFrame_, now);
    program_.Frame(std::min(step.count(), kLongestStepSeconds));
    if (window_.Show(program_.Scene()) && ++framesDrawn_ == 1) LogInfo("The first frame is shown");
    return true;
}

}  // namespace kw::app
