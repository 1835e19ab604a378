/*
 * Draws the wheel, its slots and the rows of prizes. WheelFace places the slots in a circle and
 * paints the disc, the borders and the needle itself, while each slot switches its own light on
 * and off. A slot that was stopped on stays lit, and ignores Faguang and BuFaguang, until
 * UpdateShow gives it a new fragment.
 */
#include "generals/roll_call/wheel_views.h"

#include <numbers>

#include "base/text.h"
#include "core/widgets/grades.h"
#include "generals/list/likenesses.h"
#include "ui/art/pictures.h"
#include "ui/painter.h"

namespace kw::generals {
namespace {

using namespace ui::theme;

constexpr float kSlotSide = 54, kFaceSide = 396, kSlotRadius = 152, kGlowSeconds = 0.2f;
constexpr Colour kLit{1, 0.8f, 0};

/// Slot 0 is at the top, and the others follow clockwise.
ui::Point OnWheel(float slot, float radius) {
    // The sine goes to x and the negated cosine to y, as y grows downwards. Slot 3 has a quarter
    // turn, so at radius 152 it lies at (350, 198), right of the centre at (198, 198). Half slots
    // give the borders between two slots, and radius 0 gives the centre.
    const float angle = slot * 2 * std::numbers::pi_v<float> / kWheelSlots;
    return ui::Point{kFaceSide / 2, kFaceSide / 2} + ui::Point{std::sin(angle), -std::cos(angle)} * radius;
}

ui::Rect Around(ui::Point centre, float radius) {
    return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
}

}  // namespace

DianjiangPrefManager::DianjiangPrefManager()
    : Widget("DianjiangPrefManager"),
      glow_(Add<ui::Sprite>("glow", "skin/glow").Size(2.2f * kSlotSide).At(ui::Anchor::Centre).Tinted(kLit)),
      rim_(Add<ui::Stack>("bg").Fill()),
      portrait_(Add<ui::Sprite>("portrait").Size(kSlotSide - 4)),
      suipianname(portrait_.Add<ui::Label>("suipianname", ui::kSmall).Bold().Centred().OneLine()),
      bunos(Add<ui::Label>("bunos", ui::kSmall).Bold().Centred().OneLine().Width(24).Background(kVermilion)) {
    Size(kSlotSide).OwnPanel();
    suipianname.Background(kInk.WithAlpha(0.85f)).Dock(ui::Anchor::Bottom);
    bunos.At(ui::Anchor::TopRight, 3, -5).Hidden();
    SetLit(false);
}

void DianjiangPrefManager::UpdateShow(const WheelFragment& fragment) {
    // Must come before BuFaguang, which returns at once for a selected slot and would leave it lit
    // from the last spin.
    isSelect = false;
    bonusSteps_ = fragment.BonusSteps();
    BuFaguang();
    // A fragment carries no profession, so the general's usual one is looked up by name.
    portrait_.SetPicture(ui::picture::Portrait(fragment.name, UsualProfession(fragment.name)));
    core::ShowGraded(suipianname, fragment.name, fragment.rarity);
    bunos.SetText(fragment.bonus);
    bunos.SetShown(!fragment.bonus.empty());
}

void DianjiangPrefManager::Faguang() {
    if (isSelect) return;
    // A fade still pending from an earlier pass would put out the new light too soon.
    fading_.Cancel();
    SetLit(true);
    fading_ = After(kGlowSeconds, [this] { SetLit(false); });
}

void DianjiangPrefManager::BuFaguang() {
    if (isSelect) return;
    fading_.Cancel();
    SetLit(false);
}

int DianjiangPrefManager::Stop() {
    // Otherwise a fade started by Faguang would darken the slot shortly after the stop.
    fading_.Cancel();
    SetLit(true);
    // exchange sets the flag and returns the old one, so the steps are given on the first stop
    // only. This keeps two slots that point at each other from sending the light to and fro
    // without end.
    return std::exchange(isSelect, true) ? 0 : bonusSteps_;
}

void DianjiangPrefManager::SetLit(bool lit) {
    glow_.SetShown(lit);
    rim_.SetBackground(lit ? kLit : kWhite);
    SetScale(lit ? 1.1f : 1);
}

WheelFace::WheelFace() : Widget("wheel") {
    Size(kFaceSide);
    for (int slot = 0; slot < kWheelSlots; ++slot) {
        // Added in slot order, so an index in dianjianglist is also the position on the wheel.
        // RollCall indexes the list up to kWheelSlots.
        dianjianglist.push_back(&Add<DianjiangPrefManager>().PlaceAt(OnWheel(slot, kSlotRadius)));
    }
    Add<ui::Sprite>("hub", "skin/round-grand").Size(84).Add<ui::Label>("glyph", "将", ui::Font{36, true}).Outlined();
}

void WheelFace::PointAt(int slot) {
    pointed_ = slot;
    // The needle is painted in PaintContent and is no widget, so it moves only when the face is
    // drawn again.
    Redraw();
}

// Paints from back to front, so the order matters: the gold disc shows only as a ring where the
// next, slightly smaller disc leaves it uncovered, and the needle lies over the hub.
void WheelFace::PaintContent(ui::Painter& painter) const {
    constexpr float kRim = kFaceSide / 2, kInner = 108, kNeedle = 96;
    const ui::Point centre = OnWheel(0, 0);
    const auto disc = [&](ui::Point at, float radius, Colour colour) {
        painter.Picture("skin/disc", Around(at, radius), {.tint = colour});
    };
    disc(centre, kRim, kGold);
    disc(centre, kRim - 4, kParchmentAccent);
    for (int slot = 0; slot < kWheelSlots; ++slot) {
        // The half slot puts the line and its stud on the border between this slot and the next.
        painter.Line(OnWheel(slot + 0.5f, kInner), OnWheel(slot + 0.5f, kRim - 3), 1.5f, kGoldDark);
        disc(OnWheel(slot + 0.5f, kRim - 10), 4, kGoldLight);
    }
    disc(centre, kInner, kGold);
    disc(centre, kInner - 3, kLacquer);
    painter.Picture("icon/bagua", Around(centre, kInner - 12));
    painter.Line(centre, OnWheel(pointed_, kNeedle), 6, kGoldLight);
    // The arrow is turned to point outwards along the needle: slot 3 gives 360 * 3 / 12 = 90
    // degrees.
    painter.Picture("icon/up", Around(OnWheel(pointed_, kNeedle), 18),
                    {.tint = kGoldLight, .degrees = 360.0f * pointed_ / kWheelSlots});
}

DianjiangSuipianPref::DianjiangSuipianPref()
    : ListRow("DianjiangSuipianPref"),
      portrait_(Add<core::Portrait>("portrait", 52)),
      suipianname(Add<ui::Label>("suipianname", ui::kStrong).Grow().OneLine()),
      num(Add<ui::Label>("num", ui::kStrong).Accent()) {}

void DianjiangSuipianPref::UpdateShow(const std::shared_ptr<WheelFragment>& prize) {
    portrait_.UpdateShow(prize->name, UsualProfession(prize->name), prize->rarity);
    portrait_.probg.Hide();
    core::ShowGraded(suipianname, prize->name, prize->rarity);
    // Count works from the rarity and bonus in the prize's own text, so a prize marked "UP" shows
    // the tripled number.
    num.SetText(fmt::format("碎片x{}", prize->Count()));
}

}  // namespace kw::generals
