/*
 * Turns a battle skill disc into a button that reports each press and release, and also a hold of
 * one second. The owner passes both callbacks in and decides what they mean; this class keeps the
 * timer and the look of sealed and locked skills.
 */
#include "battle/playback/turn/zhandou_skill_click.h"

#include "battle/playback/turn/turn_rules.h"

namespace kw::battle {
namespace {

constexpr float kDiameter = 58, kHoldSeconds = 1;

}  // namespace

ZhandouSkillClick::ZhandouSkillClick(std::string name, std::function<void(bool)> onPress, ui::Action onHeld)
    : Widget(std::move(name), kDiameter),
      onPress_(std::move(onPress)),
      onHeld_(std::move(onHeld)),
      locker(icon.Add<ui::Sprite>("locker", "icon/lock").Size(26).At(ui::Anchor::Centre)) {
    skillname.Rename(Name());
    Rounds().Rename(Name() + "cd");
    Pressable::OnPress([this](bool pressed) { OnPress(pressed); });
}

void ZhandouSkillClick::UpdateShow(const core::ZhandouSkill& skill, bool sealed) {
    BattleSkillDisc::UpdateShow(skill);
    icon.SetTint(sealed || skill.nowcd < 0 ? ui::theme::kGrey : ui::theme::kWhite);
    skillname.SetColour(IsPassive(skill) ? ui::theme::kMuted : ui::theme::kText);
    locker.SetShown(sealed);
}

void ZhandouSkillClick::ShowLocked() {
    // The empty skill resets the disc and shows the lock; the lines below must follow, since they
    // replace what this call drew.
    UpdateShow({}, true);
    icon.SetPicture("skin/round");
    moulue.Hide();
    skillname.SetText("未解锁");
    skillname.SetColour(ui::theme::kMuted);
}

void ZhandouSkillClick::OnPress(bool pressed) {
    // A release cancels the timer too, so letting go after half a second does not run `onHeld_`.
    holding_.Cancel();
    if (pressed) holding_ = After(kHoldSeconds, onHeld_);
    onPress_(pressed);
}

}  // namespace kw::battle
