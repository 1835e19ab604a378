/*
 * Lays out one skill as a row, with the icon beside a name over its description, and fills it from
 * a comma-separated text.
 */
#include "core/widgets/boss_info_skill_pref.h"

#include "base/fields.h"
#include "ui/art/pictures.h"

namespace kw::core {

BossInfoSkillPref::BossInfoSkillPref()
    : Widget("BossInfoSkillPref"),
      icon_(Add<ui::Sprite>("icon").Size(48)),
      texts_(Add<ui::Column>().Gap(0).Grow()),
      skillname(texts_.Add<ui::Label>("skillname", ui::kStrong).Accent().OneLine()),
      skilldes(texts_.Add<ui::Label>("skilldes", ui::kCaption)) {}

void BossInfoSkillPref::UpdateShow(std::string_view text) {
    const Fields fields(text, ',');
    // The name is also the key of the icon.
    icon_.SetPicture(ui::picture::Skill(fields.View(0)));
    skillname.SetText(fields.View(0));
    // A comma inside the description would end it there.
    skilldes.SetText(fields.View(1));
}

}  // namespace kw::core
