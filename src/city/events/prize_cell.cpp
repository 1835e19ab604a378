/*
 * Draws a prize written as a name and a count, for the sign-in days and the treasure chests.
 * ShowPrize splits the text, picks a grade from the name and passes it to both icon and name.
 */
#include "city/events/prize_cell.h"

#include "base/fields.h"
#include "base/lookup.h"
#include "core/widgets/grades.h"
#include "ui/widgets/boxes.h"

namespace kw::city {
namespace {

std::string_view GradeOfPrize(std::string_view name) {
    return IsOneOf(name, "将印", "5星将魂") ? "SR" : name == "6星将魂" ? "SSR" : "";
}

}  // namespace

// The count label belongs to the icon and is only renamed here, not added.
PrizeCell::PrizeCell(std::string name)
    : Widget(std::move(name)),
      neirong(Add<ui::Column>("neirong").Gap(2)),
      icon_(neirong.Add<core::ItemIcon>("bg", 54)),
      neirongname(neirong.Add<ui::Label>("neirongname", ui::kSmall).Centred().OneLine()),
      neirongnum(icon_.num) {
    neirongnum.Rename("neirongnum");
    Padding(2, 5).Items(ui::Align::Stretch).Skin("skin/well");
}

void PrizeCell::ShowPrize(std::string_view nr) {
    // "将印x3" splits into "将印" and "3" and gets the grade SR. A name that itself contains an 'x'
    // would make three parts and be ignored.
    const Fields parts(nr, 'x');
    if (parts.Count() != 2) return;
    const std::string_view grade = GradeOfPrize(parts.View(0));
    icon_.UpdateShow(parts.View(0), grade);
    core::ShowGraded(neirongname, parts.View(0), grade);
    neirongnum.SetText(parts.View(1));
    neirongnum.Show();
}

}  // namespace kw::city
