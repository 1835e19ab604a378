#include <benchmark/benchmark.h>

#include "app/main_loop.h"
#include "app/window.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "drive/driver.h"
#include "support/client.h"
#include "ui/scene.h"
#include "ui/widgets/boxes.h"

namespace kw::bench {
namespace {

/// The real main loop, logged in, with the hub put away and a page of rules open.
void IdleFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto client = test::Enter();
    client.Game().screens.kwgame.Hide();
    client.Game().tips.ShowBigTip("剑、枪、骑、弓、策，五大兵种相生相克。");
    client.Wait(60);  // For the greetings to fade.

    app::Window window(client.Game().scene.GetArt());
    app::MainLoop loop(client.Driver().App(), window);
    loop.Frame();
    for (auto _ : state) loop.Frame();
    if (loop.FramesDrawn() > 1) state.SkipWithError("the still page was drawn again");
}
BENCHMARK(IdleFrame);

}  // namespace
}  // namespace kw::bench
