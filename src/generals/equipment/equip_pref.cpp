/*
 * Draws a piece of equipment in two forms, as a row in a list and as the frame for a worn piece.
 * Both keep a shared pointer to the item, so whoever handles a tap can read which piece it is.
 * Names and levels are coloured by the grade that the equipment rules give.
 */
#include "generals/equipment/equip_pref.h"

#include "base/text.h"
#include "core/records/equip.h"
#include "core/widgets/grades.h"
#include "core/widgets/item_cell.h"
#include "generals/equipment/equip_rules.h"
#include "ui/widgets/boxes.h"

namespace kw::generals {
namespace {

using ui::Label;

std::string LevelText(const core::Equip& item) { return fmt::format("lv.{}", item.lv); }

}  // namespace

EquipPref::EquipPref()
    : ListRow("EquipPref"),
      icon_(Add<core::ItemIcon>()),
      texts_(Add<ui::Column>().Grow().Gap(ui::theme::kTight)),
      head_(texts_.Add<ui::Row>()),
      equipname(head_.Add<Label>("equipname", ui::kStrong).OneLine()),
      lv(head_.Add<Label>("lv", ui::kCaption)),
      owner(head_.Add<Label>("owner", ui::kCaption).Accent().Grow().RightAligned().OneLine()),
      texiaos(texts_.Add<ui::Grid>("", 3).Gap(ui::theme::kTight)) {}

// The item must not be null, as it is read at once; the frame below is the one that accepts null.
void EquipPref::UpdateShow(std::shared_ptr<core::Equip> e) {
    equip = std::move(e);
    const std::string_view grade = EquipGrade(*equip);
    icon_.UpdateShow(equip->name, grade);
    core::ShowGraded(equipname, equip->name, grade);
    core::ShowGraded(lv, LevelText(*equip), grade);
    // An item without an exclusive effect yields an empty title, which blanks the label when the
    // row is used again.
    owner.SetText(ExclusiveEffect(*equip).title);
    // Each call adds new labels, so without this the effects of the former item would stay in the
    // grid.
    texiaos.DestroyChildren();
    for (const EquipEffect& effect : ActiveEffects(*equip)) {
        texiaos.Add<Label>("texiaos", effect.title, ui::kCaption).Centred().OneLine().Height(24).Skin("skin/pill");
    }
}

EquipingEquipManager::EquipingEquipManager(std::string cellName, std::string_view caption)
    : Widget("EquipingEquipManager"),
      cell(Add<ui::Pressable>(std::move(cellName)).Fill().AsColumn(2).Justify(ui::Align::Centre).Padding(4)),
      vacancy_(Add<Label>("vacancy", caption, ui::kStrong).Ink(ui::theme::kGoldDark)),
      icon_(cell.Add<core::ItemIcon>("icon", 68)),
      ename(cell.Add<Label>("ename", ui::kCaption).Bold().Centred().OneLine()),
      lv(cell.Add<Label>("lv", ui::kCaption).Centred()) {
    Size(92, 128).Skin("skin/well");
}

void EquipingEquipManager::UpdateShow(std::shared_ptr<core::Equip> e) {
    equip = std::move(e);
    // Exactly one of the two is visible: the cell with the piece, or the caption of the empty
    // place. Both are set before the return, so null also clears a piece shown earlier.
    cell.SetShown(equip != nullptr);
    vacancy_.SetShown(equip == nullptr);
    if (!equip) return;
    // A rank without a grade is drawn as "R" here, whereas the list row passes the empty grade on.
    const std::string_view grade = EquipGrade(*equip).empty() ? "R" : EquipGrade(*equip);
    icon_.UpdateShow(equip->name, grade);
    core::ShowGraded(ename, equip->name, grade);
    core::ShowGraded(lv, LevelText(*equip), grade);
}

}  // namespace kw::generals
