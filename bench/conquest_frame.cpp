#include "frames.h"
#include "support/conquest.h"
#include "ui/scene.h"

namespace kw::bench {
namespace {

/// The map is dragged round and round, so that columns and rows keep wrapping.
void ConquestFrame(benchmark::State& state) {
    test::Client client = test::Enter();
    test::EnterConquest(client);
    ui::Scene& scene = client.Game().scene;
    const ui::Point middle = client.Find("mapView").Bounds().Centre();
    client.Driver().Press(middle);
    bool wrapped = false;
    test::ConquestOf(client).window.moving.Connect([&] { wrapped = true; });
    float angle = 0;
    TimeFrames(state, client, [&] {
        angle += 0.05f;
        scene.Move(middle + ui::Point{std::cos(angle), std::sin(angle)} * 180);
    });
    if (!wrapped) state.SkipWithError("the map was not dragged");
}
BENCHMARK(ConquestFrame);

}  // namespace
}  // namespace kw::bench
