/*
 * Scales integer draws to floats and produces the seeded integers by stepping and mixing a 64-bit
 * state.
 */
#include "platform/random.h"

#include <random>

namespace kw::platform {

float Random::Between(float least, float most) {
    constexpr int kSteps = 1 << 24;
    // The draw runs from 0 to 2^24 inclusive, so both ends can come up, and a float holds each of
    // these integers exactly.
    return least + (most - least) * static_cast<float>(Range(0, kSteps + 1)) / kSteps;
}

std::uint64_t SeededRandom::FreshSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

int SeededRandom::Range(int least, int limit) {
    if (limit <= least) return least;
    // SplitMix64: the standard library's distributions differ between implementations.
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    bits ^= bits >> 31;
    // The width is taken in 64 bits because limit - least can overflow an int.
    return static_cast<int>(least + static_cast<std::int64_t>(bits % (std::int64_t{limit} - least)));
}

}  // namespace kw::platform
