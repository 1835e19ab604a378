/*
 * Takes a skill's name through a quick fade-in with a slight rise, a short hold and a fade-out,
 * and then destroys it.
 */
#include "battle/playback/field/skilltip_pref.h"

namespace kw::battle {
namespace {

constexpr float kShowing = 0.5f, kFadeInSpeed = 4, kFadeOutSpeed = 8;
/// It triggers so often that its name is never shown.
constexpr std::string_view kSilentSkill = "真龙护体";

}  // namespace

SkilltipPref::SkilltipPref(const float& speed)
    : Widget("SkilltipPref"), label(Add<ui::Label>("label", ui::kStrong).Accent().OneLine()) {
    Skin("skin/tip").Height(32).Padding(18, 0).OwnPanel();
    // Keeps a reference to the speed, so a change takes effect midway and the value must outlive
    // the tip.
    EachFrame([this, &speed](float seconds) { Step(seconds * speed); });
}

void SkilltipPref::PlayAnim(std::string_view text) {
    label.SetText(text);
    SetOpacity(0);
    // Starting at the limit, the first step passes it at opacity 0 and destroys the tip unseen.
    ctimer = text == kSilentSkill ? kShowing : 0;
}

void SkilltipPref::Step(float battleSeconds) {
    ctimer += battleSeconds;
    if (ctimer <= kShowing) {
        SetOpacity(Opacity() + kFadeInSpeed * battleSeconds);
        SetOffset({0, 10 * (1 - Opacity())});
        return;
    }
    SetOpacity(Opacity() - kFadeOutSpeed * battleSeconds);
    if (Opacity() <= 0.05f) Destroy();
}

}  // namespace kw::battle
