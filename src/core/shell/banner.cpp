/*
 * Fades a line of text in and out, one step per frame. `isshow` chooses the step: FadeIn also
 * times the hold and then clears the flag, and FadeOut hides the banner and emits `faded_`.
 * Playing again midway restarts the cycle, and the text cut off emits nothing.
 */
#include "core/shell/banner.h"

#include "ui/widgets/boxes.h"
#include "ui/widgets/label.h"

namespace kw::core {
namespace {

constexpr float kNearlyOpaque = 0.95f, kNearlyClear = 0.05f;

ui::Stack& AddLozenge(ui::Node& parent) {
    return parent.Add<ui::Stack>().MinWidth(220).MinHeight(36).MaxHeight(200).Padding(30, 7).Skin("skin/tip");
}

}  // namespace

Banner::Banner(std::string name, std::string labelName, Timing timing, Signal<>& faded)
    : Widget(std::move(name)),
      label_(AddLozenge(*this).Add<ui::Label>(std::move(labelName)).Centred()),
      timing_(std::move(timing)),
      faded_(faded) {
    Padding(ui::theme::kMargin, 0).OwnPanel().Hidden();
    EachFrame([this](float seconds) { isshow ? FadeIn(seconds) : FadeOut(seconds); });
}

void Banner::Play(std::string_view text) {
    label_.SetText(text);
    heldSeconds_ = 0;
    isshow = true;
    SetOpacity(0);
    Show();
}

void Banner::FadeIn(float seconds) {
    if (Opacity() < kNearlyOpaque) return SetOpacity(Opacity() + timing_.fadeSpeed() * seconds);
    SetOpacity(1);
    // The time is tested before this frame is added: a hold of 1 second at half-second frames
    // tests 0, 0.5 and 1, and ends on the third.
    isshow = heldSeconds_ < timing_.holdSeconds;
    heldSeconds_ += seconds;
}

void Banner::FadeOut(float seconds) {
    if (Opacity() > kNearlyClear) return SetOpacity(Opacity() - timing_.fadeSpeed() * seconds);
    SetOpacity(0);
    Hide();
    faded_.Emit();
}

}  // namespace kw::core
