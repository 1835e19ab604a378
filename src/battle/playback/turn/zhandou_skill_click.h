#pragma once

#include "battle/playback/turn/battle_skill_disc.h"

namespace kw::battle {

/// One of the four skill buttons of the player's turn.
class ZhandouSkillClick : public ui::Widget<ZhandouSkillClick, BattleSkillDisc> {
public:
    /// `onHeld` runs once the button has been down for a second.
    ZhandouSkillClick(std::string name, std::function<void(bool pressed)> onPress, ui::Action onHeld);

    /// A sealed skill is charged, but a buff forbids it.
    void UpdateShow(const core::ZhandouSkill& skill, bool sealed);
    void ShowLocked();
    /// Does what pressing or releasing it does.
    void OnPress(bool pressed);

private:
    std::function<void(bool)> onPress_;
    ui::Action onHeld_;
    ui::Sprite& locker;
    ui::Job holding_;
};

}  // namespace kw::battle
