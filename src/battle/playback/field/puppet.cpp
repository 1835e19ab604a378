/*
 * Acts out one figure: idle breathing, attack frames, hits, shots, falls and revivals. The sprite
 * sits in a stack whose origin is at the feet, so falls and ghosts transform the stack while tint,
 * recoil and hop act on the sprite alone. Tick runs down the timers and sets tint and offset; the
 * frame comes from Breathe or ShowAttackFrame, which the owner also calls. Fall, Rise and
 * ShowGhost share one pose function and one job, so each cancels the job before it sets a pose.
 */
#include "battle/playback/field/puppet.h"

#include <numbers>

#include "base/lookup.h"
#include "battle/playback/field/flourishes.h"
#include "core/records/zhandou_wujiang.h"
#include "core/widgets/figure_frames.h"

namespace kw::battle {
namespace {

using ui::picture::Motion;

/// The ancient bosses, with the scale of each against an ordinary figure.
struct Ancient {
    std::string_view figure;
    float bossdaxiao;
};
constexpr Ancient kAncientBosses[] = {{"白虎", 0.9f}, {"青龙", 0.9f}, {"朱雀", 0.9f}, {"玄武", 0.7f},
                                      {"祝融", 1.5f}, {"女娲", 1.5f}, {"蚩尤", 1.5f}, {"盘古", 1.5f}};
constexpr float kOrdinaryScale = 0.7f, kCavalryScale = 1.2f;
/// The highest plume or spear tip above the feet, breathing in; a rider's sits higher on the horse.
constexpr float kOnFoot = 147, kOnHorseback = 155;

// An ancient boss takes its own factor and ignores the cavalry one: 祝融 gets 0.7 * 1.5 = 1.05, an
// ordinary rider 0.7 * 1.2 = 0.84, and anyone on foot 0.7.
float ScaleOf(std::string_view figure, bool rides) {
    const Ancient* ancient = FindRow(kAncientBosses, &Ancient::figure, figure);
    if (ancient) return kOrdinaryScale * ancient->bossdaxiao;
    return kOrdinaryScale * (rides ? kCavalryScale : 1);
}

constexpr float kFlinchSeconds = 0.3f, kRecoil = 9, kFallSeconds = 0.5f, kFallDegrees = 84, kGhostOpacity = 0.4f;
constexpr float kInvokeSeconds = 0.6f, kHop = 8;
/// The share of a fall after which the body lies on the ground, and fades.
constexpr float kTopple = 0.6f;
constexpr Colour kWound{1, 0.35f, 0.3f}, kShieldLight{0.55f, 0.85f, 1};

}  // namespace

// The class declares its members in an order that this list relies on: frame counts and scale need
// figure, tallness_ needs scale_, and AddOverChest reads tallness_ to place the shield. An
// ordinary figure on foot is 0.7 * 147 = 102.9 tall.
Puppet::Puppet(core::ZhandouWujiang& unit, bool facesLeft)
    : Widget("puppet"),
      figure(unit.GetZdWjQuanshen()),
      atkcount(core::AttackFrameCount(figure)),
      isshangguboss(FindRow(kAncientBosses, &Ancient::figure, figure) != nullptr),
      isqibing(core::Rides(figure)),
      profession_(unit.pro),
      mancount(core::IdleFrameCount(figure)),
      forward_(facesLeft ? -1 : 1),
      scale_(ScaleOf(figure, isqibing)),
      tallness_(scale_ * (isqibing ? kOnHorseback : kOnFoot)),
      imageg(Add<ui::Stack>("imageg").Size(0)),
      wjimage(imageg.Add<ui::Sprite>("wjimage")),
      shield_(AddOverChest("skin/ring", tallness_ + 10).Tinted(kShieldLight).Hidden()) {
    const ui::Extent size = ui::picture::kFigureSize * scale_;
    Size(0);
    // Puts the top of the picture kFigureFeet.y * scale_ above the origin, so that the painted
    // feet land on it at any scale.
    wjimage.Size(size.width, size.height).PlaceAt({0, size.height / 2 - ui::picture::kFigureFeet.y * scale_});
    wjimage.SetMirrored(facesLeft);
    shield_.Add<ui::Sprite>("", "skin/disc").Size(tallness_).SetOpacity(0.25f);
    shield_.SetOpacity(0.7f);
    // Without a missile Shoots() is false, so an ancient boss of these professions runs all the
    // way to its target.
    if (IsOneOf(unit.pro, "弓", "策") && !isshangguboss) missile_ = &Add<Missile>(unit.pro == "弓");
    // Each starts at another point of the cycle, so that an army does not breathe as one.
    Breathe(static_cast<float>(unit.poscode) * 0.37f);
}

ui::Sprite& Puppet::AddOverChest(std::string picture, float side) {
    return Add<ui::Sprite>("", std::move(picture)).Size(side).PlaceAt({0, -tallness_ / 2});
}

void Puppet::Breathe(float cycles) {
    manTimer = std::fmod(manTimer + cycles, 1.0f);
    // An invocation borrows the attack frames and plays them forward as invoking_ falls: with 10
    // frames and 0.25 left, 1 + 7 = 8. The idle cycle still advances beneath it.
    if (invoking_ > 0) return ShowAttackFrame(1 + static_cast<int>((1 - invoking_) * static_cast<float>(atkcount)));
    ShowFrame(Motion::kIdle, 1 + static_cast<int>(manTimer * static_cast<float>(mancount)), mancount);
}

void Puppet::ShowAttackFrame(int frame) { ShowFrame(Motion::kAttack, frame, atkcount); }

void Puppet::ShowFrame(Motion motion, int frame, int frames) {
    // Stores the new pair and compares the old one, so a picture is set when motion or frame
    // changes. Frames count from 1, so the initial 0 matches none and the first call gets through.
    if (std::exchange(shownFrame_, {motion, frame}) == std::pair{motion, frame}) return;
    wjimage.SetPicture(core::FigurePicture(figure, profession_, motion, std::min(frame, frames), frames));
}

void Puppet::Tick(float seconds) {
    flinch_ = std::max(flinch_ - seconds / kFlinchSeconds, 0.0f);
    invoking_ = std::max(invoking_ - seconds / kInvokeSeconds, 0.0f);
    chargeTime_ = charging_ ? chargeTime_ + seconds : 0;
    // Dips from 1 to 0.3 and back once a second while charging. At a chargeTime_ of 0 it is 1,
    // which leaves the sprite undarkened.
    const float light = 1 - 0.7f * std::abs(std::sin(chargeTime_ * std::numbers::pi_v<float>));
    wjimage.SetTint(Colour{light, light, light}.Mixed(kWound, flinch_));
    // The recoil pushes against the facing direction and fades with flinch_. The hop is a
    // parabola, 0 at both ends and 8 high when invoking_ is 0.5.
    wjimage.SetOffset({-forward_ * kRecoil * flinch_, -4 * kHop * invoking_ * (1 - invoking_)});
}

// The target is measured from where the puppet now stands, since the missile is its child. The
// flight runs from chest to chest, taking the target to be as tall as the shooter.
void Puppet::Shoot(ui::Point target, float share) {
    const ui::Point chest{0, -tallness_ / 2};
    if (missile_) missile_->Fly(chest, target + chest, share);
}

void Puppet::Invoke() {
    invoking_ = 1;
    Radiate(ui::theme::kGoldLight);
    Ascend(*this, ui::theme::kGoldLight, tallness_);
}

void Puppet::Recover() { Ascend(*this, ui::theme::kGood, tallness_); }

void Puppet::Flinch(bool critical) {
    // A new hit starts the recoil and the red tint afresh; hits do not add up.
    flinch_ = 1;
    Spray(*this, {0, -tallness_ / 2}, critical ? ui::theme::kGoldLight : ui::theme::kWhite, critical ? 72 : 48);
    ui::Sprite& slash = AddOverChest("icon/slash", critical ? 84 : 60);
    slash.SetMirrored(forward_ > 0);
    if (critical) slash.SetTint(ui::theme::kGoldLight);
    const auto fade = [&slash](float progress) { slash.SetOpacity(1 - progress * progress); };
    slash.Animate(kFlinchSeconds, fade, [&slash] { slash.Destroy(); });
}

void Puppet::Radiate(Colour colour) {
    ui::Sprite& ring = AddOverChest("skin/ring", 90).Tinted(colour);
    const auto spread = [&ring](float progress) {
        ring.SetScale(0.3f + std::sqrt(progress));
        ring.SetOpacity(1 - progress);
    };
    // Gives the ring its starting scale of 0.3 before the animation takes over; it ends at 1.3,
    // fully faded.
    spread(0);
    ring.Animate(0.5f, spread, [&ring] { ring.Destroy(); });
}

// Depends on nothing but its argument, from 0 upright to 1 gone, so Rise can play a fall
// backwards. At 0.3 the body has turned 84 * 0.25 = 21 degrees; at 0.8 it lies flat with an
// opacity of 0.75.
void Puppet::Pose(float fallen) {
    const float toppled = std::min(fallen / kTopple, 1.0f), faded = std::max(fallen - kTopple, 0.0f) / (1 - kTopple);
    imageg.SetRotation(-forward_ * kFallDegrees * toppled * toppled);
    // The feet slip forward, so that the body comes to lie on its own place.
    imageg.SetOffset({forward_ * tallness_ / 3 * toppled, 0});
    imageg.SetOpacity(1 - faded * faded);
    wjimage.SetShown(fallen < 1);
}

void Puppet::Fall(bool atOnce) {
    posing_.Cancel();
    shield_.Hide();
    if (atOnce) return Pose(1);
    posing_ = Animate(kFallSeconds, [this](float progress) { Pose(progress); });
    // Falls due after 0.3 seconds, just as Pose reaches the full angle.
    After(kFallSeconds * kTopple, [this] { Dust(*this, {}); });
}

void Puppet::Rise() {
    posing_.Cancel();
    posing_ = Animate(kFallSeconds, [this](float progress) { Pose(1 - progress); });
    Beam(*this, ui::theme::kGoldLight, 2 * tallness_);
}

void Puppet::ShowGhost(bool shown) {
    posing_.Cancel();
    // Pose also sets the opacity, so the ghost's faint value has to follow it.
    Pose(shown ? 0 : 1);
    if (shown) imageg.SetOpacity(kGhostOpacity);
}

}  // namespace kw::battle
