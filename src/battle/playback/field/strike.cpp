#include "battle/playback/field/strike.h"

namespace kw::battle {
namespace {

/// Whole ways a second at speed 1, so that every run takes the same time.
constexpr float kRunSpeed = 4.8f;
constexpr float kFramesPerSecond = 15, kHighlightedSwing = 0.65f;
constexpr float kLeap = 14;
/// The swing takes this many frames, and lunges over this last share of the way.
constexpr float kSwingFrames = 1.7f, kLunge = 0.15f;
/// Where in an attack's frames the weapon is farthest back, and farthest forward.
constexpr float kDrawnBack = 0.3f, kStruck = 0.6f;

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
    return reach_ * (eased * (1 - kLunge + kLunge * Swing())) - ui::Point{0, 4 * kLeap * eased * (1 - eased)};
}

int Strike::Frame() const {
    const float phase =
        ishitover ? std::lerp(1.0f, kStruck, covered_) : std::lerp(kDrawnBack * covered_, kStruck, Swing());
    return std::clamp(static_cast<int>(std::lround(phase * static_cast<float>(atkcount))), 1, atkcount);
}

float Strike::Swing() const {
    return std::clamp(1 - (static_cast<float>(atkcount) - atkTime) / kSwingFrames, 0.0f, 1.0f);
}

}  // namespace kw::battle
