#include "battle/playback/field/strike.h"

namespace kw::battle {
namespace {

/// Whole ways a second at speed 1, so that every run takes the same time.
constexpr float kRunSpeed = 4.8f;
constexpr float kFramesPerSecond = 15, kHighlightedSwing = 0.65f;
constexpr float kLeap = 14;

}  // namespace

bool Strike::Step(float seconds, float speed, bool highlighted) {
    cTimer += seconds;
    if (IsPreparing()) return false;
    const float stride = kRunSpeed * seconds * speed;
    covered_ = std::clamp(covered_ + (ishitover ? -stride : stride), 0.0f, 1.0f);
    if (ishitover) return false;

    // Long attacks play a little faster.
    const float haste = std::clamp(0.2f * static_cast<float>(atkcount), 1.0f, 1.3f);
    atkTime += haste * kFramesPerSecond * seconds * speed * (highlighted ? kHighlightedSwing : 1);
    ishitover = atkTime >= static_cast<float>(atkcount);
    return ishitover;
}

ui::Point Strike::Displacement() const {
    const float eased = covered_ * covered_ * (3 - 2 * covered_);
    return reach_ * eased - ui::Point{0, 4 * kLeap * eased * (1 - eased)};
}

int Strike::Frame() const { return std::min(1 + static_cast<int>(atkTime), atkcount); }

}  // namespace kw::battle
