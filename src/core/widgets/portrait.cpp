/*
 * Draws a general's head in a frame tinted by grade, with a badge for the profession in the
 * corner. An update picks the picture from figure and profession, tints the frame and hands the
 * profession on to the badge, which hides itself when there is none. The form that takes a general
 * reads the three values from the record and goes the same way.
 */
#include "core/widgets/portrait.h"

#include "base/lookup.h"
#include "base/text.h"
#include "core/records/wujiang.h"
#include "core/widgets/grades.h"
#include "ui/art/pictures.h"

namespace kw::core {
namespace {

constexpr float kBadgeSize = 21;
constexpr float kFrameWidth = 2;

struct Disc {
    std::string_view profession, picture;
};

constexpr Disc kDiscs[] = {{"剑", "btn_circle_red"},
                           {"枪", "btn_circle_green"},
                           {"骑", "btn_circle_blue"},
                           {"弓", "btn_circle_dark"},
                           {"策", "btn_circle_purple"}};

}  // namespace

ProfessionBadge::ProfessionBadge(std::string name, std::string labelName)
    : Widget(std::move(name)), pro(Add<ui::Label>(std::move(labelName), ui::Font{13, true})) {
    Size(kBadgeSize).OwnPanel().Hidden();
    pro.Ink(ui::theme::kWhite).At(ui::Anchor::Centre);
}

void ProfessionBadge::UpdateShow(std::string_view profession) {
    SetShown(!profession.empty());
    pro.SetText(FirstCharacter(profession));
    // A profession outside the table gets the dark disc, the same as "弓".
    const Disc* disc = FindRow(kDiscs, &Disc::profession, profession);
    SetPicture(disc ? std::string(disc->picture) : "btn_circle_dark");
}

Portrait::Portrait(std::string name, float side)
    : Widget(std::move(name)),
      wjicon(Add<ui::Sprite>("wjicon").Size(side - 2 * kFrameWidth)),
      frame(Add<ui::Sprite>("frame", "skin/rim").Size(side).Tinted(ui::theme::kGoldDark)),
      probg(Add<ProfessionBadge>().At(ui::Anchor::TopLeft, -3, -3)) {
    Size(side);
    AddSelectionMark(*this, {side, side});
    // The selection mark is added after the badge, so the badge has to come forward again to stay
    // on top.
    probg.BringToFront();
}

void Portrait::UpdateShow(std::string_view figure, std::string_view profession, std::string_view grade) {
    wjicon.SetPicture(ui::picture::Portrait(figure, profession));
    frame.SetTint(grade.empty() ? ui::theme::kGold : FrameColour(grade));
    probg.UpdateShow(profession);
}

void Portrait::UpdateShow(const Wujiang& general) { UpdateShow(general.GetWJIcon(), general.pro, general.ur); }

}  // namespace kw::core
