/*
 * Draws skill discs and buff squares from pictures and labels. A disc's veil and round count are
 * children of its icon and are shown or hidden together by the cooldown, while a change of skill
 * touches only picture and name and leaves the cooldown as it stands.
 */
#include "core/widgets/skill_disc.h"

namespace kw::core {

// The icon must be initialised before the veil and the count, which are added to it; the count
// follows the veil to lie above it.
SkillDisc::SkillDisc(std::string name, float diameter)
    : Widget(std::move(name)),
      icon(Add<ui::Sprite>("icon").Size(diameter)),
      skillname(Add<ui::Label>("skillname", ui::kCaption).Centred().Outlined().OneLine()),
      veil_(icon.Add<ui::Sprite>("veil", "skin/disc").Size(diameter - 6).Tinted(ui::theme::kInk).Hidden()),
      rounds_(icon.Add<ui::Label>("rounds", ui::Font{28, true}).Outlined().At(ui::Anchor::Centre).Hidden()) {
    AsColumn(6).Padding({.top = 7}).Items(ui::Align::Centre);
    veil_.At(ui::Anchor::Centre, 0, -1).SetOpacity(0.9f);
    AddSelectionMark(icon, {diameter + 8, diameter + 8}, "skin/halo");
}

void SkillDisc::UpdateShow(std::string_view skillName) {
    icon.SetPicture(ui::picture::Skill(skillName));
    skillname.SetText(skillName);
}

void SkillDisc::SetCooldown(int rounds) {
    veil_.SetShown(rounds > 0);
    rounds_.SetShown(rounds > 0);
    rounds_.SetText(rounds);
}

BuffSquare::BuffSquare(std::string name)
    : Widget(std::move(name)),
      icon(Add<ui::Sprite>("icon").Size(kSide)),
      num(Add<ui::Label>("num", ui::kSmall).Bold().Outlined().At(ui::Anchor::BottomRight, 5, 6)) {
    Size(kSide).SmallOnPurpose().OwnPanel();
}

void BuffSquare::UpdateShow(std::string_view picture, std::string_view character, ui::picture::Influence influence,
                            int rounds) {
    icon.SetPicture(ui::picture::Buff(picture, character, influence));
    // With 0 rounds, the default, the empty text also clears a number left by an earlier buff.
    num.SetText(rounds > 0 ? std::to_string(rounds) : "");
}

}  // namespace kw::core
