/*
 * Adds to the plain skill disc a pill with the cost in charge, hidden for passive skills, and sets
 * the cooldown to the turns still lacking.
 */
#include "battle/playback/turn/battle_skill_disc.h"

#include "battle/playback/turn/turn_rules.h"

namespace kw::battle {

BattleSkillDisc::BattleSkillDisc(std::string name, float diameter)
    : SkillDisc(std::move(name), diameter),
      moulue(icon.Add<ui::Row>("moulue").Gap(1).Padding(5, 0).Skin("skin/pill").At(ui::Anchor::Bottom, 0, 6)),
      needmoulue(moulue.Add<ui::Label>("needmoulue", ui::kSmall).Bold().Accent().OwnPanel()) {
    moulue.Add<ui::Sprite>("", "icon/diamond").Size(11).SetOrder(0);
    Rounds().Rename("skillcd");
}

void BattleSkillDisc::UpdateShow(const core::ZhandouSkill& skill) {
    // This method hides the base one of the same name, so the call must name its class.
    SkillDisc::UpdateShow(skill.skillname);
    moulue.SetShown(!IsPassive(skill));
    needmoulue.SetText(skill.needcd);
    SetCooldown(TurnsToCharge(skill));
}

}  // namespace kw::battle
