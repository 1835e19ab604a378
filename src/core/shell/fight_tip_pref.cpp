/*
 * Colours a line of text, moves it and fades it until it is gone. Both Play methods set the look
 * and then hand over to Drift, which works frame by frame and finally destroys the label, so each
 * object serves for one line.
 */
#include "core/shell/fight_tip_pref.h"

#include "base/lookup.h"
#include "base/text.h"

namespace kw::core {
namespace {

constexpr float kPixelsPerSecond = 0.1f * ui::kPixelsPerUnit;
constexpr float kSystemCharacterWidth = 25;
/// A system message passes over busy pictures, so it runs on an ink strip of its own; its characters leave room
/// enough at the ends.
constexpr float kStripPadding = 3;
constexpr ui::Point kUp{0, -1}, kLeft{-1, 0};

struct CodedColour {
    std::string_view code;
    Colour colour;
};

constexpr CodedColour kTipColours[]{{"w", {1, 1, 1}}, {"r", {1, 0, 0}}, {"g", {0.1f, 0.5f, 0}}, {"b", {0.1f, 0.7f, 1}}};
constexpr CodedColour kSystemColours[]{{"red", {1, 0, 0}}, {"yellow", {1, 0.5f, 0}}};

}  // namespace

FightTipPref::FightTipPref() : Widget("FightTipPref", ui::kStrong) { Outlined().Centred().OwnPanel(); }

void FightTipPref::PlayAnim(std::string_view text, std::string_view type) {
    if (const CodedColour* row = FindRow(kTipColours, &CodedColour::code, type)) {
        // Only a known type starts from clear. A line left at full opacity begins to fade out
        // after its first frame.
        SetColour(row->colour);
        SetOpacity(0);
    }
    SetText(text);
    Drift(kUp, 1);
}

void FightTipPref::PlaySysAnim(std::string_view text, std::string_view code) {
    const CodedColour* row = FindRow(kSystemColours, &CodedColour::code, code);
    SetColour(row ? row->colour : ui::theme::kWhite);
    SetOpacity(0);
    SetText(text);
    // Must follow SetText, as the width is measured from the label's own text: four UTF-16 units
    // give 100.
    Width(kSystemCharacterWidth * static_cast<float>(Utf16Length(PlainText()))).Excerpt();
    Padding(0, kStripPadding).Skin("skin/pill");
    Drift(kLeft, 0.05f);
}

void FightTipPref::Drift(ui::Point direction, float fadeOutSpeed) {
    EachFrame([this, direction, fadeOutSpeed](float seconds) {
        SetOffset(Offset() + direction * (kPixelsPerSecond * seconds));
        // Fading in takes one second; a fade-out speed of 0.05 then takes twenty.
        SetOpacity(Opacity() + (fadingIn_ ? 1 : -fadeOutSpeed) * seconds);
        if (Opacity() >= 1) fadingIn_ = false;
        // The flag spares a line that is still clear because it has only just begun.
        if (!fadingIn_ && Opacity() <= 0) Destroy();
    });
}

}  // namespace kw::core
