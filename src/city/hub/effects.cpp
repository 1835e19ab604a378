/*
 * Animates the hub's decorations from callbacks that run each frame and add up the seconds passed
 * to them. The tap invitation fades and restarts a ring while a finger bobs, any node can be kept
 * turning, and a lamp samples its flicker from place and time.
 */
#include "city/hub/effects.h"

#include "ui/widgets/sprite.h"

namespace kw::city {
namespace {

constexpr float kRingSide = 40, kFingerSide = 34;
// In world units.
constexpr float kFingerSpeed = 0.1f, kFingerReach = 0.05f, kFingerSlack = 0.005f;
constexpr float kDimmestFlame = 1.5f, kFlameRange = 0.35f;

}  // namespace

ShanguangBtnManager::ShanguangBtnManager()
    : Widget("ShanguangBtnManager"),
      guangquan(Add<ui::Sprite>("guangquan", "skin/ring").Size(kRingSide).Tinted(ui::theme::kGoldLight)),
      tap(Add<ui::Sprite>("tap", "icon/pointer").Size(kFingerSide).At(ui::Anchor::Centre, 0, kFingerSide)),
      ringSide_(kRingSide) {
    EachFrame([this](float seconds) {
        SpreadRing(seconds);
        BobFinger(seconds);
    });
}

// Opacity drops by 1 a second, so a ring lasts about one second. The call that finds it fully
// faded restores full opacity and the starting size together.
void ShanguangBtnManager::SpreadRing(float seconds) {
    const bool visible = guangquan.Opacity() > 0;
    guangquan.SetOpacity(visible ? std::max(guangquan.Opacity() - seconds, 0.0f) : 1);
    ringSide_ = visible ? ringSide_ + 1 : kRingSide;
    guangquan.SetScale(ringSide_ / kRingSide);
}

void ShanguangBtnManager::BobFinger(float seconds) {
    lift_ += (isup ? kFingerSpeed : -kFingerSpeed) * seconds;
    // Turning 0.005 short of either end and snapping to it makes each stroke last about 0.45
    // seconds: 0.045 units at 0.1 a second.
    if (isup ? lift_ >= kFingerReach - kFingerSlack : lift_ <= kFingerSlack) {
        lift_ = isup ? kFingerReach : 0;
        isup = !isup;
    }
    tap.SetOffset({0, -lift_ * ui::kPixelsPerUnit});
}

void Rotate(ui::Node& node, float rate) {
    node.EachFrame([&node, rate, degrees = 0.0f](float seconds) mutable {
        degrees = std::fmod(degrees + rate * seconds, 360.0f);
        node.SetRotation(degrees);
    });
}

float LightFlicker(ui::Point world, float seconds) {
    // The sum lies between -2 and 2, so the next line maps it onto 0 to 1 before scaling. The
    // position shifts the phases, which keeps lamps apart out of step.
    const float wave = std::sin(world.x + seconds * 15.58213f) + std::sin(world.y + seconds * 6.4624f);
    return (wave * 0.25f + 0.5f) * kFlameRange + kDimmestFlame;
}

Lamp::Lamp() : Widget("Lamp") {
    Size(26).Skin("skin/glow").Tinted(ui::theme::kGoldLight);
    EachFrame([this](float seconds) {
        seconds_ += seconds;
        // There are no lights to draw with: what exceeds plain daylight becomes the glow's opacity.
        SetOpacity(LightFlicker(ui::ToWorld(Frame().Centre()), seconds_) - 1);
    });
}

}  // namespace kw::city
