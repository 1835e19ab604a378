#include <SDL.h>
#include <sys/resource.h>

#include <cstring>
#include <map>

#include "app/main_loop.h"
#include "app/window.h"
#include "base/log.h"
#include "drive/driver.h"
#include "support/motion.h"
#include "ui/scene.h"

namespace {

using namespace std::chrono_literals;
using kw::test::Client;

/// Lets the opening greetings and the first pictures settle before the count starts.
constexpr auto kWarmUp = 2s;

rusage Usage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

double CpuSeconds() {
    const rusage usage = Usage();
    const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// What goes on screen for each scene, beyond the hub at rest.
const std::map<std::string_view, std::function<std::function<void()>(Client&)>> kScenes{
    {"hub", [](Client&) { return std::function<void()>(); }},
    {"battle", kw::test::StartMelee},
    {"warchess", kw::test::StartWalking},
};

}  // namespace

/// Runs the client's real window and main loop on the level-60 sample account for some seconds of real time, and
/// prints the CPU seconds that the process took per second: "kwwindow hub|battle|warchess [seconds]".
int main(int argc, char** argv) {
    const auto scene = argc > 1 ? kScenes.find(argv[1]) : kScenes.end();
    if (scene == kScenes.end()) {
        fmt::print(stderr, "usage: kwwindow hub|battle|warchess [seconds]\n");
        return 2;
    }
    const std::chrono::duration<double> measured(argc > 2 ? std::atof(argv[2]) : 10);

    Client client = kw::test::Enter();
    const std::function<void()> step = scene->second(client);
    if (step) client.Game().scene.Root().EachFrame([step](float) { step(); });

    kw::app::Window window(client.Game().scene.GetArt());
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0) {
        fmt::print(stderr, "the video driver is {}, not x11\n", SDL_GetCurrentVideoDriver());
        return 1;
    }
    kw::app::MainLoop loop(client.Driver().App(), window);
    loop.Run(kw::app::MainLoop::Clock::now() + kWarmUp);

    const double cpuBefore = CpuSeconds();
    const auto start = kw::app::MainLoop::Clock::now();
    const int framesBefore = loop.FramesDrawn();
    loop.Run(start + std::chrono::duration_cast<kw::app::MainLoop::Clock::duration>(measured));
    const std::chrono::duration<double> taken = kw::app::MainLoop::Clock::now() - start;
    fmt::print("{:.3f} CPU seconds per second, {} frames shown in {:.1f} s, {} MB at most\n",
               (CpuSeconds() - cpuBefore) / taken.count(), loop.FramesDrawn() - framesBefore, taken.count(),
               Usage().ru_maxrss / 1024);
    return client.Errors().empty() ? 0 : 1;
}
