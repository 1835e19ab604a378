/*
 * Shows one general of a line-up as a small column, with the level laid over the portrait and the
 * name below it, all filled from a single text.
 */
#include "maps/warchess/chapters/clear_record_rows.h"

#include "base/fields.h"
#include "core/records/wujiang.h"
#include "core/widgets/grades.h"
#include "core/widgets/portrait.h"

namespace kw::maps {

ZhanqiTonguanJiluWujiangPref::ZhanqiTonguanJiluWujiangPref()
    : Widget("ZhanqiTonguanJiluWujiangPref"),
      tx(Add<core::Portrait>("tx", 52)),
      lv(tx.Add<ui::Label>("lv", ui::kSmall).Outlined().At(ui::Anchor::BottomRight, -4, -2)),
      wujiangname(Add<ui::Label>("wujiangname", ui::kSmall).Centred().OneLine()) {
    AsColumn(2).Width(56);
}

void ZhanqiTonguanJiluWujiangPref::UpdateShow(std::string_view info) {
    // ReadFrom fills the strings in field order from field 0, so their order here must match the
    // text.
    std::string name, level, pro, rarity;
    Fields(info, '_').ReadFrom(0, name, level, pro, rarity);
    tx.UpdateShow(core::Wujiang::GetWJIcons(name, pro, true), pro, rarity);
    lv.SetText(level);
    core::ShowGraded(wujiangname, name, rarity);
}

}  // namespace kw::maps
