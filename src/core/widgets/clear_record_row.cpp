/*
 * Shows who cleared a stage and the generals used, straight from the record's text. The separators
 * nest: ',' parts the record, '|' parts its generals and '_' parts the values of one general.
 */
#include "core/widgets/clear_record_row.h"

#include "base/fields.h"
#include "core/records/wujiang.h"
#include "ui/widgets.h"

namespace kw::core {

ZhanqiTonguanJiluWujiangPref::ZhanqiTonguanJiluWujiangPref() : Widget("ZhanqiTonguanJiluWujiangPref", kSmallSize) {}

void ZhanqiTonguanJiluWujiangPref::UpdateShow(std::string_view s) {
    GeneralFace face;
    // The targets must stand in the order of the text: name, level, profession, grade.
    Fields(s, '_').ReadFrom(0, face.name, face.level, face.profession, face.grade);
    face.figure = Wujiang::GetWJIcons(face.name, face.profession, true);
    // A plain face leaves `wj` null, as these generals have no record here. Stars and item level
    // stay 0 and are left out.
    GeneralCard::UpdateShow(face);
}

ZhanqiGuanqiajiluPref::ZhanqiGuanqiajiluPref()
    : Widget("ZhanqiGuanqiajiluPref"),
      head_(Add<ui::Row>()),
      n(head_.Add<ui::Label>("n", ui::kStrong).Accent().Grow().OneLine()),
      lv(head_.Add<ui::Label>("lv").Muted()),
      grid(Add<ui::Group<ZhanqiTonguanJiluWujiangPref>>("grid", 4)) {
    AsColumn().Padding(ui::theme::kWide, 10).Skin("skin/plate");
}

void ZhanqiGuanqiajiluPref::UpdateShow(std::string_view jilu) {
    const Fields fields(jilu, ',');
    n.SetText(fields.View(1));
    lv.SetText("Lv." + fields.Text(2));
    // The generals are the seventh field; empty pieces between bars make no card.
    grid.Show(SplitNonEmpty(fields.View(6), '|'));
}

}  // namespace kw::core
