/*
 * Draws one place of a line-up, filled or empty, with its ban mark and its blinking. UpdateShow
 * stores the id and the panel sets ishuodong; Blink reads both on each frame, so the blinking
 * starts and stops without a call of its own.
 */
#include "social/arena/pvp_bp_pref.h"

#include "base/lookup.h"
#include "core/records/wujiang.h"
#include "core/widgets/portrait.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

using ui::Anchor;
namespace theme = ui::theme;

constexpr ui::Extent kSize{70, 90};
constexpr float kInnerWidth = 66, kBandHeight = 20;
constexpr Colour kEmptyFrame{0.3f, 0.15f, 0};

struct ProfessionColour {
    std::string_view profession;
    Colour colour;
};

// The last row gives an empty profession white. One that is missing from the table leaves the tint
// as it was.
constexpr ProfessionColour kColours[] = {{"剑", theme::kRed},  {"枪", theme::kYellow}, {"骑", {0.01f, 0, 1}},
                                         {"弓", theme::kGrey}, {"策", {1, 0, 1}},      {"", theme::kWhite}};

}  // namespace

PvpBpPref::PvpBpPref()
    : Widget("PvpBpPref"),
      wjicon(Add<ui::Sprite>("wjicon").Size(kInnerWidth).At(Anchor::Top, 0, 2)),
      beijingcolor(Add<ui::Sprite>("beijingcolor").Size(kInnerWidth, kBandHeight).At(Anchor::Bottom, 0, -2)),
      wjname(Add<ui::Label>("wjname", ui::kCaption).Outlined().Centred().OneLine()),
      bd(Add<ui::Sprite>("bd", "skin/rim").Fill()),
      probg(Add<core::ProfessionBadge>("probg", "wjpro").At(Anchor::TopLeft, -2, -2)),
      shanshuo(Add<ui::Sprite>("shanshuo", "skin/selection").Fill().Hidden()),
      ban(Add<ui::Stack>("ban").Fill().Background(theme::kVeil).OwnPanel().Hidden()) {
    Size(kSize.width, kSize.height).Skin("skin/well");
    beijingcolor.Background(theme::kWhite).SetOpacity(0.45f);
    wjname.Size(kInnerWidth, kBandHeight).At(Anchor::Bottom, 0, -2);
    ban.Add<ui::Label>("mark", "禁", ui::kTitle).Centred().Size(40).Skin("skin/seal").SetRotation(-12);
    EachFrame([this](float seconds) { Blink(seconds); });
}

// The id alone decides whether the place is held; a name without an id is not shown.
void PvpBpPref::UpdateShow(std::string_view n, std::string_view p, std::string_view id) {
    wjid = id;
    const bool held = !id.empty();
    // This general is temporary and serves only to find the portrait's icon.
    core::Wujiang general = core::Wujiang::Figure(n);
    general.pro = p;
    wjicon.SetPicture(held ? ui::picture::Portrait(general.GetWJIcon(), p) : "");
    wjname.SetText(held ? n : "");
    probg.UpdateShow(held ? p : "");
    if (const auto* row = FindRow(kColours, &ProfessionColour::profession, p)) beijingcolor.SetTint(row->colour);
    beijingcolor.SetShown(held);
    bd.SetTint(held ? theme::kWhite : kEmptyFrame);
}

void PvpBpPref::SetBanned(bool banned) { ban.SetShown(banned); }

// Opacity moves by the seconds passed, so a sweep takes about one second each way. Within 0.05 of
// an end it snaps to that end and turns: falling to 0.04 sets 0, and the next frame rises. A long
// frame that overshoots 1 is set back to 1 in the same way.
void PvpBpPref::Blink(float seconds) {
    shanshuo.SetShown(ishuodong && wjid.empty());
    // A hidden frame keeps its opacity and direction and goes on from there later.
    if (!shanshuo.IsSwitchedOn()) return;
    const float alpha = shanshuo.Opacity();
    const bool turns = isup ? alpha >= 0.95f : alpha <= 0.05f;
    shanshuo.SetOpacity(turns ? (isup ? 1.0f : 0.0f) : alpha + (isup ? seconds : -seconds));
    if (turns) isup = !isup;
}

}  // namespace kw::social
