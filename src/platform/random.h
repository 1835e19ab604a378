#pragma once

#include <cstdint>

namespace kw::platform {

/// A source of random numbers.
class Random {
public:
    virtual ~Random() = default;

    /// Uniform from `least` up to but not including `limit`; `least` when that range is empty.
    virtual int Range(int least, int limit) = 0;

    /// Uniform from `least` to `most`.
    float Between(float least, float most);
};

/// The same numbers for the same seed, on every machine.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    /// A seed that differs from run to run.
    static std::uint64_t FreshSeed();

    int Range(int least, int limit) override;

private:
    std::uint64_t state_;
};

}  // namespace kw::platform
