/*
 * Builds the face of a general's card and fills it. The constructor places every part by the
 * card's size, so a card narrower than the normal one gets smaller lettering and no grade letters.
 * A general is first reduced to a GeneralFace, and both ways of showing one end in the overload
 * that takes it. That overload unbinds the card from its general, and the other binds it again
 * afterwards.
 */
#include "core/widgets/general_card.h"

#include "base/lookup.h"
#include "core/records/wujiang.h"
#include "core/widgets/grades.h"
#include "ui/art/pictures.h"
#include "ui/widgets/boxes.h"

namespace kw::core {
namespace {

using ui::Anchor;

constexpr int kMostStars = 6;
constexpr float kFrameWidth = 2;
/// The share of the height that the name and the stars take, and the heights of the lines over the portrait's foot.
constexpr float kFootShare = 0.31f;
constexpr float kLevelLine = 15, kFade = 14;

// A width of 73 is small against the normal 90.
bool IsSmall(ui::Extent size) { return size.width < GeneralCard::kSize.width; }

// Rounded to whole units: a height of 116 gives 36, and 94 gives 29.
float FootOf(ui::Extent size) { return std::round(size.height * kFootShare); }

// Returns the number's label, whose parent is the row with the "Lv." caption; UpdateShow relies on
// that to hide both together.
ui::Label& AddLevel(ui::Node& card, float foot) {
    auto& line = card.Add<ui::Row>().Gap(0).At(Anchor::BottomLeft, 6, -foot);
    line.Add<ui::Label>("caption", "Lv.", ui::kSmall).Bold().Outlined();
    return line.Add<ui::Label>("lv", ui::kSmall).Bold().Outlined();
}

// Levels 0 to 9 give R, 10 to 19 SR, 20 to 29 SSR, and from 30 on SP.
std::string_view ItemLevelGrade(int level) {
    constexpr std::array<std::string_view, 3> kByTens{"R", "SR", "SSR"};
    return ElementOr(kByTens, level / 10, "SP");
}

/// Darkens the foot of the portrait, under the level and the grade.
void AddShade(ui::Node& portrait, float fade) {
    auto& shade = portrait.Add<ui::Column>().Gap(0).Dock(Anchor::Bottom);
    shade.Add<ui::Stack>().Height(fade).Skin("skin/shade");
    shade.Add<ui::Stack>().Height(kLevelLine).Background(ui::theme::kInk.WithAlpha(0.8f));
}

}  // namespace

GeneralFace GeneralFace::Of(const Wujiang& general) {
    return {.name = general.name,
            .profession = general.pro,
            .grade = general.ur,
            .level = general.level,
            .stars = general.star,
            .awakened = general.isJuexing > 0,
            .itemLevel = general.gaojuelv,
            .figure = general.GetWJIcon()};
}

// Members are initialised in the order the class declares them, so that order decides how the
// children are added.
GeneralCard::GeneralCard(std::string name, ui::Extent size)
    : Widget(std::move(name)),
      wjicon(Add<ui::Sprite>("wjicon")),
      frame(Add<ui::Sprite>("frame", "skin/rim").Fill()),
      jewel(Add<ui::Sprite>("jewel", "skin/jewel").Size(17, 11).At(Anchor::Top, 0, -4.5f).Hidden()),
      probg(Add<ProfessionBadge>().At(Anchor::TopLeft, 3.5f, 3.5f)),
      lv(AddLevel(*this, FootOf(size))),
      ur(Add<ui::Label>("ur", ui::kCaption).Bold().Outlined()),
      wujiangname(Add<ui::Label>("wujiangname", IsSmall(size) ? ui::kCaption : ui::kBody)),
      star(Add<ui::Stars>("star", IsSmall(size) ? 10 : 11)),
      jx(Add<ui::Label>("jx", "觉", ui::Font{13, true}).Centred().Size(17).Background(ui::theme::kVermilion)),
      gjlv(Add<ui::Label>("gjlv", ui::kCaption).Bold().Outlined().At(Anchor::TopRight, -6, 22)) {
    const float foot = FootOf(size);
    Size(size.width, size.height).Skin("skin/card").OwnPanel();
    // What the foot and the rim leave: 86 by 78 on a normal card, 69 by 63 on a small one.
    wjicon.Size(size.width - 2 * kFrameWidth, size.height - foot - kFrameWidth).At(Anchor::Top, 0, kFrameWidth);
    AddShade(wjicon, IsSmall(size) ? kFade / 2 : kFade);
    ur.At(Anchor::BottomRight, -5, 2 - foot).SetShown(!IsSmall(size));
    wujiangname.Bold().Outlined().Centred().Width(size.width - 2 * kFrameWidth);
    wujiangname.OneLine().At(Anchor::Bottom, 0, IsSmall(size) ? -12 : -14);
    star.At(Anchor::Bottom, 0, IsSmall(size) ? -3 : -3.5f);
    jx.At(Anchor::TopRight, -5, 5).Hidden();
    AddSelectionMark(*this, size);
    // Raised last, so that it also lies above the selection mark just added.
    jewel.BringToFront();
}

// The pointer is taken by value, so a card may be given its own `wj` again: the general survives
// the moment when the other overload clears it. Null hides the card and drops the old general.
void GeneralCard::UpdateShow(std::shared_ptr<Wujiang> general) {
    SetShown(general != nullptr);
    if (general) {
        UpdateShow(GeneralFace::Of(*general));
        SetSelected(general->isSelect);
    }
    // Has to follow the overload above, which sets `wj` to null.
    wj = std::move(general);
}

void GeneralCard::UpdateShow(const GeneralFace& face) {
    // 百炼校尉 gets the frame, jewel and name colour of SP whatever his grade; the grade letters still
    // show the one given.
    const std::string_view grade = face.name == "百炼校尉" ? std::string_view("SP") : face.grade;
    wj = nullptr;
    wjicon.SetPicture(ui::picture::Portrait(face.figure.empty() ? face.name : face.figure, face.profession));
    frame.SetTint(FrameColour(grade));
    jewel.SetTint(FrameColour(grade));
    jewel.SetShown(IsOneOf(grade, "SSR", "SP"));
    probg.UpdateShow(face.profession);

    lv.SetText(face.level);
    // Hides the whole row, or "Lv." would stand there without a number.
    lv.Parent()->SetShown(face.level > 0);
    ShowGraded(ur, face.grade, face.grade);
    ShowGraded(wujiangname, face.name, grade);
    // A maximum of 0 leaves out the empty stars as well.
    star.SetStars(face.stars, face.stars > 0 ? kMostStars : 0);
    jx.SetShown(face.awakened);
    // Level 12 shows as "12" in the colours of SR; level 0 clears the text, which a reused card
    // may still hold.
    ShowGraded(gjlv, face.itemLevel > 0 ? std::to_string(face.itemLevel) : "", ItemLevelGrade(face.itemLevel));
}

}  // namespace kw::core
