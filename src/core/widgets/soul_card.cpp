/*
 * Shows either a soul or a free slot on one card. Both ways go through ShowFace, which fills the
 * parts they share, and then place the soul's picture and choose which of the two slot labels is
 * visible. A card may switch from one to the other, so each way sets again whatever the other
 * changes.
 */
#include "core/widgets/soul_card.h"

#include "core/records/jianghun.h"
#include "core/widgets/grades.h"
#include "ui/art/pictures.h"

namespace kw::core {

using ui::Anchor;

ui::Label& AddSlotMark(ui::Node& parent) {
    auto& mark = parent.Add<ui::Label>("pos", ui::kSmall).Bold().Centred().Ink(ui::theme::kParchmentText);
    return mark.MinWidth(19).Height(19).Padding(3, 0).Skin("skin/mark").At(Anchor::TopLeft, 1.5f, 1.5f);
}

SoulCard::SoulCard(std::string name)
    : Widget(std::move(name)),
      bgguang(Add<ui::Sprite>("bgguang").Size(54)),
      pos(AddSlotMark(*this)),
      qianghua(Add<ui::Label>("qianghua", ui::kSmall).Bold().Accent().Outlined().At(Anchor::TopRight, -3, 40)),
      jhtype(Add<ui::Label>("jhtype", ui::kCaption).Bold().Outlined().Centred().OneLine()),
      starlist(Add<ui::Stars>("starlist", 10).At(Anchor::Bottom, 0, -3)),
      qizhi(Add<ui::Label>("qizhi", "弃", ui::kSmall).Bold().Centred().Background(ui::theme::kVermilion)),
      freeSlot_(Add<ui::Label>("freeSlot", ui::kStrong).Ink(ui::theme::kGoldDark).Hidden()) {
    Size(kSize.width, kSize.height).Skin("skin/well").OwnPanel();
    jhtype.Width(kSize.width - ui::theme::kTight).At(Anchor::Bottom, 0, -12);
    qizhi.Size(16).At(Anchor::TopRight, -3, 3).Hidden();
    AddSelectionMark(*this, {kSize.width - ui::theme::kTight, kSize.height - ui::theme::kTight});
}

void SoulCard::UpdateShow(std::shared_ptr<Jianghun> soul) {
    jianghun = std::move(soul);
    SetShown(jianghun != nullptr);
    // A null soul leaves the old face on the hidden card; the next soul or free slot draws over
    // it.
    if (!jianghun) return;
    ShowFace(*jianghun);
    bgguang.At(Anchor::Top, 0, 3);
    pos.Show();
    freeSlot_.Hide();
}

void SoulCard::ShowFreeSlot(int slot) {
    // A default record with only the slot set serves both the face and the slot's wording. It ends
    // with this call, and the card itself holds no soul.
    Jianghun blank;
    blank.pos = slot;
    jianghun = nullptr;
    // An earlier null soul may have hidden the card.
    Show();
    ShowFace(blank);
    bgguang.At(Anchor::Centre);
    pos.Hide();
    freeSlot_.SetText(blank.GetPosStr());
    freeSlot_.Show();
}

void SoulCard::ShowFace(const Jianghun& soul) {
    // SP goes before the colour grade, and the result colours both the picture and the type's
    // name.
    const std::string_view grade = soul.IsSp() ? "SP" : soul.ColourGrade();
    bgguang.SetPicture(ui::picture::Soul(soul.type, FrameColour(grade)));
    pos.SetText(soul.GetPosStr());
    qianghua.SetText(soul.level > 0 ? fmt::format("+{}", soul.level) : "");
    ShowGraded(jhtype, soul.type, grade);
    starlist.SetStars(soul.star);
    qizhi.SetShown(soul.isqizhi == 1);
    SetSelected(soul.isSelect);
}

}  // namespace kw::core
