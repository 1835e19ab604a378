/*
 * Builds the rows of an arena series, each either a fight between two generals or a lone message.
 * A Duel reads both generals from its start text, and the fight's row sets them on either side of
 * a middle column for the winner and the replay. That row is made before its result is told:
 * UpdateShow and OfferReplay add to it later, independently of each other, and do nothing in a
 * message's row.
 */
#include "social/arena/pvpzhanbao.h"

#include "base/fields.h"
#include "base/text.h"
#include "core/records/zhandou_wujiang.h"
#include "core/shell/screens.h"
#include "core/widgets/portrait.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

constexpr Colour kOwnColour{0.01f, 0, 1};

Duel::Fighter ReadFighter(std::string_view init, int item) {
    const core::ZhandouWujiang unit(Fields(init, '_').View(item));
    return {unit.name, unit.pro};
}

}  // namespace

// Both generals are read from the member initinfo, as `init` has been moved from by then. This
// needs initinfo to stay declared before first and second.
Duel::Duel(std::string init, std::string action)
    : initinfo(std::move(init)),
      actions(std::move(action)),
      first(ReadFighter(initinfo, 2)),
      second(ReadFighter(initinfo, 3)) {}

Pvpzhanbao::Pvpzhanbao(const Duel& duel, int ownSide, core::Screens& screens)
    : Widget("Pvpzhanbao"), ownSide_(ownSide) {
    AsRow().Padding(16, 10);
    AddFighter("zhandouname1", duel.first, 1);
    ui::Column& middle = Add<ui::Column>().Grow().Gap(0).Items(ui::Align::Centre);
    middle.Add<ui::Sprite>("icon", "icon/swords").Size(24);
    vicname = &middle.Add<ui::Label>("vicname", ui::kStrong).Centred().OneLine();
    // The button keeps its own copy of the duel, so the caller's may go away, but `screens` is
    // held by reference and must outlive the row.
    const auto replay = [&screens, duel] { screens.OpenPvpZhandou(duel.initinfo, duel.actions, true); };
    huifang = &middle.Add<ui::Button>("huifang", "回放", replay).Compact().Width(72).Hidden();
    AddFighter("zhandouname2", duel.second, 2);
}

Pvpzhanbao::Pvpzhanbao(std::string_view message) : Widget("Pvpzhanbao") {
    Skin("skin/frame").EditTraits().parchment = false;
    Add<ui::Label>("zhandouresult", message, ui::kHeading).Accent().Centred();
}

void Pvpzhanbao::AddFighter(std::string name, const Duel::Fighter& fighter, int side) {
    ui::Column& column = Add<ui::Column>().Width(92).Gap(2);
    column.Add<core::Portrait>("portrait").UpdateShow(fighter.name, fighter.profession);
    column.Add<ui::Label>(std::move(name), fighter.name).Bold().Ink(ColourOf(side)).Centred().OneLine();
}

void Pvpzhanbao::UpdateShow(std::string_view vicn, int victc) {
    if (!vicname) return;
    vicname->SetText(fmt::format("{} 胜", vicn));
    vicname->SetColour(ColourOf(victc));
}

void Pvpzhanbao::OfferReplay() {
    if (huifang) huifang->Show();
}

// Compares with the sides 1 and 2 given to AddFighter, so `victc` has to use the same numbering.
Colour Pvpzhanbao::ColourOf(int side) const { return side == ownSide_ ? kOwnColour : ui::theme::kRed; }

}  // namespace kw::social
