#include "core/widgets/item_cell.h"

#include "base/text.h"
#include "core/widgets/grades.h"
#include "ui/art/pictures.h"

namespace kw::core {
namespace {

/// A longer name is set smaller, and wraps if it must.
constexpr int kLongestLargeName = 5;

}  // namespace

ItemIcon::ItemIcon(std::string name, float side)
    : Widget(std::move(name)),
      icon(Add<ui::Sprite>("icon").Size(side)),
      num(Add<ui::Label>("num", ui::kSmall).Bold().Outlined().At(ui::Anchor::BottomRight, -4, -1)) {
    Size(side).OwnPanel();
}

void ItemIcon::UpdateShow(std::string_view itemName, std::string_view grade, int count) {
    SetPicture(GradeFrame(grade));
    icon.SetPicture(ui::picture::Item(itemName));
    num.SetText(count > 1 ? std::to_string(count) : "");
}

ItemCell::ItemCell(std::string name)
    : Widget(std::move(name)), bg(Add<ItemIcon>()), itemname(Add<ui::Label>("itemname", ui::kCaption)) {
    // The padding leaves room for the selection mark at the top of a list.
    Width(kWidth).AsColumn(3).Padding({.top = 3});
    itemname.Outlined().Centred();
    AddSelectionMark(bg, {ui::theme::kCellSize, ui::theme::kCellSize});
}

void ItemCell::UpdateShow(std::string_view itemName, const ItemCaption& caption, int count) {
    bg.UpdateShow(itemName, caption.grade, count);
    itemname.SetFont({Utf16Length(caption.text) > kLongestLargeName ? ui::kSmall.size : ui::kCaption.size, true});
    ShowGraded(itemname, caption.text, caption.grade);
}

}  // namespace kw::core
