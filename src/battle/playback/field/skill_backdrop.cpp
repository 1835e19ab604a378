/*
 * Announces a skill: a tall band shrinks to a line while a row with portrait and name slides into
 * place, and both linger briefly before they hide. PlayTexiaoBg resets the height and the timer,
 * and Tick then derives scale and offset from height_. The nodes are added to the parent and are
 * held here by reference.
 */
#include "battle/playback/field/skill_backdrop.h"

#include "core/records/zhandou_wujiang.h"
#include "core/widgets/portrait.h"
#include "ui/widgets.h"

namespace kw::battle {
namespace {

using namespace ui::theme;

constexpr float kOpenHeight = 300, kShutHeight = 2, kLingerSeconds = 0.3f, kBandHeight = 92;

// A step for each call of Tick, whatever time has passed: 300 falls by 30 to 90, then by 5 to 15,
// then by 2 until the floor of 2, in 29 steps.
float ShrinkPerFrame(float height) { return height > 99 ? 30 : height >= 20 ? 5 : 2; }

}  // namespace

SkillBackdrop::SkillBackdrop(ui::Node& parent)
    : texiaobg(parent.Add<ui::Stack>("texiaobg").Dock(ui::Anchor::Centre).Height(kOpenHeight).Hidden()),
      texiaoskill(parent.Add<ui::Row>("texiaoskill").Dock(ui::Anchor::Centre).Height(kBandHeight).Hidden()),
      portrait_(texiaoskill.Add<core::Portrait>("portrait", 76)),
      texiaoskillname(texiaoskill.Add<ui::Label>("texiaoskillname", ui::Font{40, true}).Outlined().OneLine()) {
    texiaobg.Background(kGoldLight.WithAlpha(0.7f));
    texiaoskill.Background(kParchmentAccent.WithAlpha(0.85f)).Justify(ui::Align::Centre).Gap(20).OwnPanel();
    texiaoskillname.SetGradient(kWhite, kGold);
    for (const ui::Anchor edge : {ui::Anchor::Top, ui::Anchor::Bottom}) {
        texiaoskill.Add<ui::Stack>().Dock(edge).Height(2).Background(kGold);
    }
}

void SkillBackdrop::PlayTexiaoBg(core::ZhandouWujiang& striker) {
    height_ = kOpenHeight;
    texiaobgtimer = 0;
    portrait_.UpdateShow(striker.GetZdWjQuanshen(), striker.pro);
    Name(striker.skill1.skillname);
    texiaobg.Show();
    texiaoskill.Show();
    // Applies the first step at once, so that the scale and offset left by an earlier play do not
    // show.
    Tick(0);
}

void SkillBackdrop::Name(std::string_view skill) { texiaoskillname.SetText(skill); }

void SkillBackdrop::Tick(float seconds) {
    if (!IsShown()) return;
    height_ = std::max(height_ - ShrinkPerFrame(height_), kShutHeight);
    texiaobg.SetScale(1, height_ / kOpenHeight);
    texiaoskill.SetOffset({kShutHeight - height_, 0});
    // The exact comparison holds because std::max returns kShutHeight itself at the end. The
    // linger is counted from then on.
    if (height_ == kShutHeight) texiaobgtimer += seconds;
    if (texiaobgtimer >= kLingerSeconds) Hide();
}

bool SkillBackdrop::IsShown() const { return texiaobg.IsSwitchedOn(); }

void SkillBackdrop::Hide() {
    texiaobg.Hide();
    texiaoskill.Hide();
}

}  // namespace kw::battle
