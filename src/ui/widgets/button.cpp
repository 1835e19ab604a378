/*
 * Builds the pressable buttons and the badge out of labels, sprites and stacks. Changes of style,
 * lock or picture are stored first and then pass through UpdateLook, which derives the look from
 * the stored state and from IsDown and Enabled. Button paints its own skin behind its children,
 * while RoundButton puts its skin on the disc that holds its glyph.
 */
#include "ui/widgets/button.h"

#include <fmt/format.h>

#include "base/text.h"
#include "ui/painter.h"

namespace kw::ui {
namespace {

constexpr float kCompactHeight = 34, kPressDepth = 2;
// Indexed by Button::Style, so the order must be that of the enum.
constexpr std::string_view kButtonSkins[] = {"plain", "main", "reward"};
constexpr Colour kLockedText = Colour::Hex(0xB8B0A6);
constexpr int kMostBadgeCount = 99;

}  // namespace

Button::Button(std::string name, std::string_view caption, Action onTap)
    : Widget(std::move(name), std::move(onTap)),
      icon_(Add<Sprite>("icon").Size(18)),
      caption_(Add<Label>("caption", caption, kStrong).OneLine().Centred()) {
    AsRow(theme::kTight).Justify(Align::Centre).Padding(10, 0).Height(theme::kTapSize).MinWidth(80);
    UpdateLook();
}

Button& Button::Main() {
    SetStyle(Style::Main);
    return *this;
}

Button& Button::Reward() {
    SetStyle(Style::Reward);
    return *this;
}

Button& Button::Compact() {
    compact_ = true;
    caption_.SetFont({15, true});
    return MinWidth(60).Padding(theme::kGap, 0);
}

Button& Button::Icon(std::string picture) {
    // Kept apart from the sprite, because the lock takes the sprite's place while the button is
    // locked and UpdateLook must find the picture again afterwards.
    iconPicture_ = std::move(picture);
    UpdateLook();
    return *this;
}

void Button::SetStyle(Style style) {
    style_ = style;
    UpdateLook();
}

void Button::SetLocked(bool locked) {
    locked_ = locked;
    UpdateLook();
}

void Button::UpdateLook() {
    icon_.SetPicture(locked_ ? "icon/lock" : iconPicture_);
    // Without a picture the sprite is hidden.
    icon_.SetShown(icon_.HasPicture());
    const bool grey = locked_ || !Enabled();
    caption_.SetColour(grey ? kLockedText : style_ == Style::Reward ? theme::kParchmentText : theme::kText);
    // The skin's face stands above its shadow, so the caption is a little above the middle.
    caption_.SetOffset({0, (IsDown() ? kPressDepth : 0) - 1});
    icon_.SetOffset(caption_.Offset());
    Redraw();
}

void Button::PaintContent(Painter& painter) const {
    const std::string_view skin = locked_ || !Enabled() ? "locked" : kButtonSkins[static_cast<int>(style_)];
    // Only the drawing shrinks: in a frame 44 high, 5 are left free above and below the 34, and
    // the frame still takes the taps.
    Rect area = LocalRect().Inset(0, compact_ ? (Frame().height - kCompactHeight) / 2 : 0);
    area.y += IsDown() ? kPressDepth : 0;
    painter.Picture(fmt::format("skin/button-{}{}", skin, IsDown() ? "-down" : ""), area);
}

// The disc must be made first, since the icon, the glyph and the lock are added to it; the members
// are declared in that order.
RoundButton::RoundButton(std::string name, std::string_view glyph, Action onTap)
    : Widget(std::move(name), std::move(onTap)),
      disc_(Add<Stack>("disc")),
      icon_(disc_.Add<Sprite>("icon")),
      glyph_(disc_.Add<Label>("glyph").Bold().Outlined().OneLine().Accent()),
      lock_(disc_.Add<Sprite>("lock", "icon/lock").Size(18).At(Anchor::BottomRight).Hidden()),
      caption_(Add<Label>("caption", kSmall).Outlined().OneLine().Centred().Hidden()) {
    AsColumn(0);
    SetGlyph(glyph);
    Diameter(theme::kTapSize).UpdateLook();
}

RoundButton& RoundButton::Red() { return Wearing("skin/round-red"); }
RoundButton& RoundButton::Jade() { return Wearing("skin/round-jade"); }
RoundButton& RoundButton::Grand() { return Wearing("skin/round-grand").Diameter(96); }

RoundButton& RoundButton::Wearing(std::string skin) {
    discSkin_ = std::move(skin);
    UpdateLook();
    return *this;
}

RoundButton& RoundButton::Diameter(float diameter) {
    disc_.Size(diameter);
    icon_.Size(diameter / 2);
    // One UTF-16 unit gets the larger share: a diameter of 44 gives a font of 20 for one unit and
    // 14 for more.
    glyph_.SetFont({std::round(diameter * (Utf16Length(glyph_.PlainText()) > 1 ? 0.31f : 0.46f)), true});
    return *this;
}

RoundButton& RoundButton::Captioned(std::string_view caption) {
    caption_.SetText(caption);
    caption_.Show();
    return *this;
}

void RoundButton::SetGlyph(std::string_view glyph) {
    const bool picture = glyph.starts_with("icon/");
    icon_.SetPicture(std::string(picture ? glyph : ""));
    glyph_.SetText(picture ? "" : glyph);
    icon_.SetShown(picture);
    glyph_.SetShown(!picture);
    // The font depends on the length of the glyph, so the present diameter is applied again. In
    // the constructor the disc has no size yet, and the Diameter call that follows sets it.
    Diameter(std::max(disc_.GetLayout().width, 0.0f));
}

void RoundButton::SetLocked(bool locked) {
    lock_.SetShown(locked);
    UpdateLook();
}

void RoundButton::UpdateLook() {
    disc_.SetSkin(IsDown() ? discSkin_ + "-down" : discSkin_);
    disc_.SetOffset({0, IsDown() ? kPressDepth : 0});
    // The lock sprite's own switch is the locked state; no other field holds it.
    SetShade(lock_.IsSwitchedOn() || !Enabled() ? 0.6f : 1);
}

Badge::Badge(std::string name) : Widget(std::move(name)), mark_(Add<Label>("mark", "!", kSmall).Bold()) {
    At(Anchor::TopRight, 3, -3).Height(17).MinWidth(17).Padding(theme::kTight, 0).Skin("skin/badge");
    OwnPanel().Hidden();
}

void Badge::SetCount(int count) {
    // 99 is shown as it is, 100 as "99+".
    mark_.SetText(count > kMostBadgeCount ? fmt::format("{}+", kMostBadgeCount) : std::to_string(count));
    SetShown(count > 0);
}

}  // namespace kw::ui
