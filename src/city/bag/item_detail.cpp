/*
 * Shows one item with its icon, graded name, count and description, and offers the buttons that
 * suit it. UpdateShow refills the same widgets for each new selection, and the bag rules choose
 * both text and action. The buttons are made without handlers, which the owner attaches.
 */
#include "city/bag/item_detail.h"

#include "base/text.h"
#include "city/bag/bag_rules.h"
#include "core/records/map_daoju.h"
#include "core/widgets/grades.h"
#include "core/widgets/item_cell.h"
#include "ui/widgets/scroll_view.h"

namespace kw::city {
namespace {

ui::Label& AddDescription(ui::Node& parent) {
    // The label sits inside a scroll view so that a long text can be scrolled. The label itself is
    // returned, for UpdateShow to replace its text.
    ui::ScrollView& view = parent.Add<ui::Parchment>().Padding(14, 7).Grow().Add<ui::ScrollView>("description");
    return view.Content().Justify(ui::Align::Centre).Add<ui::Label>("daojudescl");
}

ui::Button& AddAction(ui::Node& heading, std::string name, std::string_view caption) {
    return heading.Add<ui::Button>(std::move(name), caption).Width(96);
}

}  // namespace

// The title labels and the buttons are added to rows made earlier in this list, so heading_ and
// titles_ must stay declared before them.
ItemDetail::ItemDetail()
    : Widget("daojudesc"),
      heading_(Add<ui::Row>().Gap(ui::theme::kWide)),
      icon_(heading_.Add<core::ItemIcon>()),
      titles_(heading_.Add<ui::Column>().Gap(2).Grow()),
      daojunamel(titles_.Add<ui::Label>("daojunamel", ui::kStrong).OneLine()),
      held_(titles_.Add<ui::Label>("held", ui::kCaption).Muted()),
      daojudescl(AddDescription(*this)),
      daojuusebtn(AddAction(heading_, "daojuusebtn", "使用").Main()),
      daojusalebtn(AddAction(heading_, "daojusalebtn", "出售")),
      recycle(AddAction(heading_, "HuishouYuanpei", "回收")),
      daojuduanhunbtn(AddAction(heading_, "daojuduanhunbtn", "锻魂").Main()) {
    AsColumn().Padding(16, 14).Skin("skin/frame").OwnPanel();
    // These two share their line with the name.
    for (ui::Button* button : {&recycle, &daojuduanhunbtn}) button->MinWidth(0).Width(68);
}

void ItemDetail::UpdateShow(const core::MapDaoju& item, const core::EffectCatalogue& effects) {
    const core::ItemCaption caption = core::LabelCaption(item.name, effects);
    // The icon takes its grade from the bag caption, while the name below uses text and grade of
    // the label caption.
    const std::string_view cellGrade = core::BagCaption(item.name, effects).grade;
    icon_.UpdateShow(item.name, cellGrade);
    core::ShowGraded(daojunamel, caption.text, caption.grade);
    held_.SetText(fmt::format("持有 {}", item.num));
    daojudescl.SetText(DescriptionOf(item, effects));

    // An item has a single action, so at most one group of buttons is visible. Forge shows two,
    // recycling and forging; None hides all four.
    const ItemAction action = ActionOf(item.name, effects);
    daojuusebtn.SetShown(action == ItemAction::Use);
    daojusalebtn.SetShown(action == ItemAction::Sell);
    recycle.SetShown(action == ItemAction::Forge);
    daojuduanhunbtn.SetShown(action == ItemAction::Forge);
}

}  // namespace kw::city
