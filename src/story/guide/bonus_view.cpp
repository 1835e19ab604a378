/*
 * Draws a reward that comes as one string by splitting it at 'x' into the item, which gives the
 * icon and the name, and the count.
 */
#include "story/guide/bonus_view.h"

#include "base/fields.h"
#include "core/widgets/zhandou_result_item.h"

namespace kw::story {

BonusView::BonusView(std::string itemLabel, std::string countLabel, const core::EffectCatalogue& effects,
                     float iconSide)
    : Widget("bonus"),
      effects_(effects),
      icon_(Add<core::ItemIcon>("icon", iconSide)),
      item_(Add<ui::Label>(std::move(itemLabel)).OneLine()),
      count_(Add<ui::Label>(std::move(countLabel)).OneLine()) {
    AsRow();
}

void BonusView::UpdateShow(std::string_view bonus) {
    const Fields parts(bonus, 'x');
    const std::string_view item = parts.View(0);
    icon_.UpdateShow(item, core::RewardCaption(item, effects_).grade);
    core::ShowItemName(item_, item, effects_);
    // A reward without a count clears the label, which would otherwise keep the count of the
    // reward shown before.
    count_.SetText(parts.Has(1) ? parts.View(1) : "");
}

}  // namespace kw::story
