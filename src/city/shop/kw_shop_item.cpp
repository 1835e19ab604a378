/*
 * Draws a task as goods for sale. ShowGoods and PriceLine hold the parts that the grid cell shares
 * with the purchase window, and KWShopItem adds the purchase limit and the mark for an offer not
 * seen yet. A cell has no task until UpdateShow gives it one.
 */
#include "city/shop/kw_shop_item.h"

#include "base/text.h"
#include "city/shop/goods.h"
#include "core/records/task.h"
#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "core/widgets/item_cell.h"
#include "core/widgets/resource_bar.h"

namespace kw::city {

PriceLine::PriceLine(std::string currencyName, std::string amountName, ui::Font font)
    : Widget("price"),
      currency_(Add<ui::Label>(std::move(currencyName), ui::Font{font.size - 2}).Muted().OneLine()),
      tag_(Add<core::PriceTag>(std::move(amountName), "", font)) {
    AsRow(2).Justify(ui::Align::Centre);
    tag_.Gap(2);
}

void PriceLine::UpdateShow(const Price& price) {
    currency_.SetText(price.currency);
    tag_.SetCurrency(price.currency);
    tag_.amount.SetText(price.amount);
}

void ShowGoods(core::ItemIcon& icon, ui::Label& name, const core::Task& goods, const core::KWManager& state) {
    const std::string grade = GradeOfGoods(goods.name, state);
    // The icon goes by the part of the name ahead of the 'x', while the grade and the label use
    // the whole name.
    icon.UpdateShow(Before(goods.name, 'x'), grade);
    core::ShowGraded(name, goods.name, grade);
}

KWShopItem::KWShopItem(const core::KWManager& state)
    : Widget("KWShopItem"),
      tanhao(Add<ui::Badge>("tanhao").At(ui::Anchor::TopRight, -4, 30)),
      state_(state),
      itemname(Add<ui::Label>("itemname", ui::Font{15, true}).OneLine().Centred()),
      icon_(Add<core::ItemIcon>()),
      tebiedesc(Add<ui::Label>("tebiedesc", ui::kSmall).Muted().OneLine().Centred().Height(17)),
      price_(Add<PriceLine>("needzy", "zynum", ui::kCaption).Height(26).Skin("skin/pill")) {
    AsColumn(ui::theme::kTight).Padding(ui::theme::kTight, ui::theme::kGap).Skin("skin/plate");
}

void KWShopItem::UpdateShow(std::shared_ptr<core::Task> t) {
    // The cell keeps a share of the task, since ShopPanel::Open reads it from the picked cell
    // later.
    task = std::move(t);
    ShowGoods(icon_, itemname, *task, state_);
    price_.UpdateShow(PriceOf(*task));
    tebiedesc.SetText(LimitText(*task, state_));
    tanhao.SetShown(IsUnseenOffer(*task, state_.shoptanhaos));
}

}  // namespace kw::city
