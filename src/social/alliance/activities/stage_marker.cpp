/*
 * Shows a map stage with one of two faces and lets the glow behind the open one pulse. The two
 * Show methods swap the faces and may be called again at any time; a new marker shows neither
 * until one of them is called. The file also lays out the season clock that ends a map's top band.
 */
#include "social/alliance/activities/stage_marker.h"

#include "ui/widgets.h"

namespace kw::social {
namespace {

constexpr float kDimmest = 0.1f, kBrightest = 0.8f;

}  // namespace

StageMarker::StageMarker(std::string className, float side, ui::Action onTap)
    : Widget(std::move(className), std::move(onTap)),
      guangdian(Add<ui::Sprite>("guangdian", "skin/glow").Size(side * 1.6f).At(ui::Anchor::Centre).Hidden()),
      openFace_(Add<ui::Stack>().Fill().Hidden()),
      closedFace_(Add<ui::Stack>().Size(side * 0.7f).Skin("skin/round").Hidden()),
      wenhao(closedFace_.Add<ui::Label>("wenhao", "?", ui::kStrong)) {
    Size(side);
    guangdian.EachFrame([this](float seconds) { Pulse(seconds); });
}

void StageMarker::ShowGuangdian(Colour colour) {
    closedFace_.Hide();
    openFace_.Show();
    guangdian.Show();
    guangdian.SetTint(colour);
}

void StageMarker::ShowWenhao(Colour colour) {
    guangdian.Hide();
    openFace_.Hide();
    closedFace_.Show();
    wenhao.SetColour(colour);
}

// Opacity moves by one per second and turns at the two limits. A fall from 0.12 over a frame of
// 0.05 seconds gives 0.07, which is under 0.1, so the next frame rises until 0.8 is reached.
void StageMarker::Pulse(float seconds) {
    const float opacity = guangdian.Opacity() + (isup ? seconds : -seconds);
    guangdian.SetOpacity(std::clamp(opacity, 0.0f, 1.0f));
    isup = isup ? opacity < kBrightest : opacity <= kDimmest;
}

ui::Label& AddSeasonClock(ui::Row& band, std::string name) {
    band.Padding(ui::theme::kMargin, 6).Background(ui::theme::kLacquer);
    band.Add<ui::Label>("caption", "本期剩余", ui::kCaption).Muted();
    return band.Add<ui::Label>(std::move(name)).OneLine();
}

}  // namespace kw::social
