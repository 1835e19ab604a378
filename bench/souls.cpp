#include <benchmark/benchmark.h>

#include "frames.h"
#include "generals/souls/soul_bag.h"
#include "generals/souls/soul_page.h"
#include "generals/souls/soul_rules.h"
#include "generals/souls/souls.h"
#include "support/soul_tab.h"

namespace kw::bench {
namespace {

/// The largest account's souls, in the order in which the server sends them.
generals::SoulRecords FullBag() {
    return ReadRecords<core::Jianghun>(test::Player::Largest().Build().souls.Text(), '|');
}

void SoulSort(benchmark::State& state) {
    const generals::SoulRecords bag = FullBag();
    for (auto _ : state) {
        generals::SoulRecords souls = bag;
        generals::JianghunListSort(souls);
        benchmark::DoNotOptimize(souls.data());
    }
}
BENCHMARK(SoulSort);

/// The same exchanges, on nothing but the souls' weights.
void SoulSortFloor(benchmark::State& state) {
    std::vector<int> weights;
    for (const auto& soul : FullBag()) weights.push_back(generals::JianghunQuanzhong(*soul));
    for (auto _ : state) {
        std::vector<int> numbers = weights;
        int* const number = numbers.data();
        for (std::size_t count = numbers.size(), i = 1; i < count; ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (number[j] < number[i]) std::swap(number[i], number[j]);
            }
        }
        benchmark::DoNotOptimize(numbers.data());
    }
}
BENCHMARK(SoulSortFloor);

/// Frames of the soul tab while its bag of that many free souls rolls from end to end.
void ScrollSouls(benchmark::State& state, int count) {
    constexpr float kPixelsPerFrame = 12;
    auto client = test::Enter(test::Player().Souls(0).Souls(count));
    test::OpenSoulTab(client);
    client.Wait(60);  // For the greetings and warnings to fade.
    client.TapAt({200, 20});
    auto& grid = client.Features().generals.souls->page->bag.grid;
    float step = kPixelsPerFrame;
    TimeFrames(state, client, [&] {
        if (step > 0 ? grid.AtEnd() : grid.Position().y <= 0) step = -step;
        grid.ScrollTo(grid.Position() + ui::Point{0, step});
    });
}

void SoulScroll2000(benchmark::State& state) { ScrollSouls(state, 2000); }
BENCHMARK(SoulScroll2000);

void SoulScroll50(benchmark::State& state) { ScrollSouls(state, 50); }
BENCHMARK(SoulScroll50);

}  // namespace
}  // namespace kw::bench
