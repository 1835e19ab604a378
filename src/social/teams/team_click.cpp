/*
 * Draws one place of the waiting room: a figure over a plate with name, level and mark, or a flag
 * while nobody has it. UpdateShow copies one slot of the team into the widgets. The name label
 * also serves as the place's state, since IsFree reads its text.
 */
#include "social/teams/team_click.h"

#include "base/text.h"
#include "core/records/team.h"
#include "social/friends/player_figure.h"
#include "social/teams/team_widgets.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

constexpr float kWidth = 121, kGroundHeight = 150;
constexpr int kReady = 1;

}  // namespace

TeamClick::TeamClick(ui::Action onSwap)
    : Widget("TeamClick"),
      ground_(Add<ui::Stack>().Height(kGroundHeight)),
      figure_(ground_.Add<PlayerFigure>(ui::Point{kWidth / 2, kGroundHeight - 4}, 0.9f)),
      vacancy_(ground_.Add<ui::Sprite>("vacancy", "icon/flag").Size(64).At(ui::Anchor::Bottom, 0, -4)),
      plate_(Add<ui::Plate>().Gap(0).Padding(6, 10)),
      uname(plate_.Add<ui::Label>("uname").Bold().Centred().OneLine().Height(24)),
      lv(plate_.Add<ui::Label>("lv", ui::kCaption).Muted().Centred().Height(20)),
      zb(plate_.Add<ui::Label>("zb", ui::kStrong).Centred().Height(28)),
      jh(Add<ui::Stack>().Height(ui::theme::kTapSize).Add<ui::Button>("jh", "交换", std::move(onSwap))),
      diaframe(Add<SpeechBubble>().At(ui::Anchor::Bottom, 0, -296)) {
    AsColumn(ui::theme::kTight).Width(kWidth);
    vacancy_.SetOpacity(0.5f);
    // Hidden until the room's Choose offers a swap.
    jh.Compact().Width(80).Hide();
}

void TeamClick::UpdateShow(const core::Team& team, int slot) {
    const std::string& name = team.nicknames[slot];
    // The room redraws at every waiting reply, so the figure is rebuilt only for a new name.
    if (name != uname.Text() && !name.empty()) figure_.UpdateShow(name);
    uname.SetText(name);
    // The name must be set before this, or IsFree would answer for the previous member.
    figure_.SetShown(!IsFree());
    vacancy_.SetShown(IsFree());
    lv.SetText(team.teammatelv[slot] == 0 ? "" : fmt::format("Lv.{}", team.teammatelv[slot]));

    const bool leads = team.GetwjPos(team.teamleaderUid) == slot;
    // The leader's mark wins over the ready mark.
    zb.SetText(leads ? "队长" : team.teammatestatus[slot] == kReady ? "准备" : "");
    zb.SetColour(leads ? ui::theme::kGoldLight : ui::theme::kGood);
}

bool TeamClick::IsFree() const { return uname.Text().empty(); }

void TeamClick::SetChosen(bool chosen) { plate_.SetSkin(chosen ? "skin/plate-on" : "skin/plate"); }

}  // namespace kw::social
