/*
 * Turns the result of Getkzxs for two professions into a word, a colour and an arrow.
 */
#include "maps/warchess/board/advantage_tag.h"

#include "maps/warchess/rules/zhanqi_army.h"
#include "ui/widgets.h"

namespace kw::maps {

AdvantageTag::AdvantageTag(const std::string& side)
    : youshiorlieshibg(Add<ui::Sprite>(side + "youshiorlieshibg").Size(14)),
      youshiorlieshi(Add<ui::Label>(side + "youshiorlieshi", ui::Font{16, true}).Outlined()) {
    AsRow(ui::theme::kTight).Justify(ui::Align::Centre);
}

void AdvantageTag::UpdateShow(std::string_view pro, std::string_view against) {
    // Only the sign counts: 1 and 3 both read as an advantage, and -1 as a disadvantage.
    const int value = Getkzxs(pro, against);
    const Colour colour = value > 0 ? ui::theme::kGood : value < 0 ? ui::theme::kBad : ui::theme::kYellow;
    youshiorlieshi.SetText(value > 0 ? "优势" : value < 0 ? "劣势" : "均势");
    youshiorlieshi.SetColour(colour);
    // At 0 neither side is ahead, so the arrow is hidden and the down picture set next is not
    // seen.
    youshiorlieshibg.SetShown(value != 0);
    youshiorlieshibg.SetPicture(value > 0 ? "icon/up" : "icon/down");
    youshiorlieshibg.SetTint(colour);
}

}  // namespace kw::maps
