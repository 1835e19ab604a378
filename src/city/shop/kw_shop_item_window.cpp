/*
 * Shows the picked goods in more detail and sends the purchase. Two forms are built in the body,
 * one with a description and one with SoulOptions, and UpdateShow fills and shows just the one
 * that suits the task. Buy reads the task stored there, so UpdateShow has to come first. ShopPanel
 * hides the window when the reply arrives.
 */
#include "city/shop/kw_shop_item_window.h"

#include "base/text.h"
#include "city/shop/goods.h"
#include "city/shop/kw_shop_item.h"
#include "city/shop/soul_options.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/task.h"
#include "core/shell/game.h"
#include "core/shell/popup_guard.h"
#include "core/widgets/item_cell.h"
#include "ui/widgets/scroll_view.h"

namespace kw::city {
namespace {

ui::Label& AddDescription(ui::Node& parent) {
    ui::ScrollView& view = parent.Add<ui::Parchment>().Add<ui::ScrollView>("description").MinHeight(48).MaxHeight(240);
    return view.Content().Add<ui::Label>("window1Desc");
}

}  // namespace

// Several references are bound from ones before them, such as heading from root and icon from
// heading, so the members must stay declared in this order.
KWShopItemWindow::Form::Form(ui::Node& parent, const std::string& name)
    : root(parent.Add<ui::Column>(name).Gap(ui::theme::kWide)),
      heading(root.Add<ui::Row>().Gap(14)),
      icon(heading.Add<core::ItemIcon>("icon", 72)),
      titles(heading.Add<ui::Column>().Gap(2).Grow()),
      title(titles.Add<ui::Label>(name + "Name", ui::kHeading).OneLine()),
      limit(titles.Add<ui::Label>("limit", ui::kCaption).Muted()),
      middle(root.Add<ui::Column>()),
      price(root.Add<PriceLine>(name + "Needzy", name + "Zynum", ui::kStrong).Gap(6)) {
    price.Add<ui::Label>("caption", "花费").Muted().OneLine().SetOrder(0);
}

KWShopItemWindow::KWShopItemWindow(core::Game& game)
    : Widget("shopWindow", "购买", "Cancel", game.guard.Guarded([this] { Hide(); })),
      game_(game),
      window1(Body(), "window1"),
      window2(Body(), "window2"),
      window1Desc(AddDescription(window1.middle)),
      options_(window2.middle.Add<SoulOptions>()) {
    // Taps the close button rather than hiding the window itself, so both ways out run the same
    // guarded action.
    Footer().Add<ui::Button>("Cancel", "取消", [this] { CloseButton()->Tap(); });
    Footer().Add<ui::Button>("Buy", "购买", game.guard.Guarded([this] { Buy(); })).Main();
}

void KWShopItemWindow::UpdateShow(std::shared_ptr<core::Task> t) {
    task = std::move(t);
    const bool soul = IsSoulGoods(*task);
    window1.root.SetShown(!soul);
    window2.root.SetShown(soul);

    Form& form = soul ? window2 : window1;
    ShowGoods(form.icon, form.title, *task, game_.state);
    form.limit.SetText(LimitText(*task, game_.state));
    form.price.UpdateShow(soul ? ListedPrice(*task) : PriceOf(*task));
    soul ? options_.UpdateShow(task->name) : window1Desc.SetText(task->desc);
}

void KWShopItemWindow::Buy() {
    // Soul goods send the buyer's choice along: id 12 with 应龙 and 一 becomes "12,应龙,一", while other
    // goods send "12".
    const std::string id = std::to_string(task->id);
    game_.channel.SetAction2000("buy", IsSoulGoods(*task) ? id + "," + options_.Choice() : id);
}

}  // namespace kw::city
