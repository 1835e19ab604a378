/*
 * Paints two bars whose values are shares from 0 to 1, one that shows progress and one that the
 * player moves. Both clamp through Share and draw their fill with PaintFill over the same track
 * picture. A tap and a drag on the slider both end in SlideTo, which stores the value before it
 * reports it.
 */
#include "ui/widgets/bar.h"

#include <fmt/format.h>

#include "base/numbers.h"
#include "ui/painter.h"
#include "ui/scene.h"

namespace kw::ui {
namespace {

// Indexed by ProgressBar::Hue, so the order must be that of the enum.
constexpr std::string_view kFills[] = {"skin/bar-jade", "skin/bar-red", "skin/bar-gold", "skin/bar-blue",
                                       "skin/bar-grey"};
constexpr float kRim = 1.5f, kKnobSide = 26, kTrackHeight = 12;

// NaN fails the first test and so becomes 0.
float Share(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

void PaintFill(Painter& painter, Rect track, ProgressBar::Hue hue, float share) {
    painter.Picture(kFills[static_cast<int>(hue)], track.Inset(kRim, kRim), {.share = share});
}

}  // namespace

ProgressBar::ProgressBar(std::string name, Hue hue)
    : Widget(std::move(name)), caption_(Add<Label>("caption", kSmall).Outlined().OneLine()), hue_(hue) {
    Height(16).MinWidth(60);
}

void ProgressBar::SetValue(float value) {
    if (std::exchange(value_, Share(value)) != Share(value)) Redraw();
}

void ProgressBar::SetProgress(std::int64_t have, std::int64_t need) {
    SetValue(Ratio(static_cast<double>(have), static_cast<double>(need)));
    caption_.SetText(fmt::format("{}/{}", have, need));
}

void ProgressBar::SetCeiling(float share) {
    if (std::exchange(ceiling_, Share(share)) != Share(share)) Redraw();
}

void ProgressBar::SetHue(Hue hue) {
    if (std::exchange(hue_, hue) != hue) Redraw();
}

void ProgressBar::PaintContent(Painter& painter) const {
    painter.Picture("skin/bar-track", LocalRect());
    // Goes under the value, which covers its start: a ceiling of 0.8 with a value of 0.5 leaves
    // grey from 0.5 to 0.8.
    if (ceiling_ > value_) PaintFill(painter, LocalRect(), Hue::Grey, ceiling_);
    PaintFill(painter, LocalRect(), hue_, value_);
}

Slider::Slider(std::string name, std::function<void(float)> onChange)
    : Widget(std::move(name)), onChange_(std::move(onChange)) {
    Height(theme::kTapSize).MinWidth(120);
    OnTap([this] { SlideTo(OwningScene()->PointerPosition()); });
    OnDrag([this](const Drag& drag) { SlideTo(drag.position); });
}

void Slider::SetValue(float value) {
    value_ = Share(value);
    Redraw();
}

// Half a knob stays free at either end, so that the knob is inside the frame at 0 and at 1.
Rect Slider::Track() const { return LocalRect().Inset(kKnobSide / 2, (Frame().height - kTrackHeight) / 2); }

void Slider::SlideTo(Point screen) {
    SetValue(Ratio(ToLocal(screen).x - Track().x, Track().width));
    onChange_(value_);
}

void Slider::PaintContent(Painter& painter) const {
    const Rect track = Track();
    painter.Picture("skin/bar-track", track);
    PaintFill(painter, track, ProgressBar::Hue::Gold, value_);
    // The track starts half a knob in, so its x is not added: in a frame 126 wide, 0.5 puts the
    // knob's left edge at 50 and its centre at 63, the middle.
    painter.Picture("skin/knob", {track.width * value_, (Frame().height - kKnobSide) / 2, kKnobSide, kKnobSide});
}

}  // namespace kw::ui
