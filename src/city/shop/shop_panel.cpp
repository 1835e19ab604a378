/*
 * Runs the shop page, from the tabs through the goods to the reply to a purchase. ShowTab stores
 * the chosen word in shoptype, and the title, purse, goods and marked chip are all drawn from it.
 * Picking a cell opens the purchase window, and the reply to "buy" closes it and redraws the page
 * from the state. Groups and tabs are found by their position in the tables below, so the tables
 * and the vectors built from them must keep the same order.
 */
#include "city/shop/shop_panel.h"

#include <algorithm>

#include "base/lookup.h"
#include "base/text.h"
#include "city/hub/hub_badges.h"
#include "city/shop/goods.h"
#include "city/shop/kw_shop_item.h"
#include "city/shop/kw_shop_item_window.h"
#include "city/shop/purse.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/task.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/popup_guard.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "ui/widgets.h"

namespace kw::city {
namespace {

// The values index kGroups, groups_ and the page's tab bar, so they follow the order of the rows
// in kGroups.
enum GroupIndex { kCommon, kHonours, kPacks, kFragments, kSouls };

struct TabGroup {
    const char *panel, *button, *caption;
};

constexpr TabGroup kGroups[] = {{"shopbtnmain", "ShopZhBackMain", "常用"},
                                {"shopzhinter", "ShopClickZH", "综合"},
                                {"shoplvinter", "ShopClickLB", "礼包"},
                                {"shopspinter", "ShopClickSp", "碎片"},
                                {"shopjhinter", "ShopClickJh", "将魂"}};

struct ShopTab {
    int group;
    const char* button;
    std::string_view word;
};

// A tab's row here is also its index in tabs_, and its rank among the rows of its group is its
// index in that group's chips. A new row may go anywhere in the table, but the chips appear in
// table order.
constexpr ShopTab kTabs[] = {{kCommon, "OnClickZahuo", "杂货"},      {kCommon, "OnClickShenmi", "神秘"},
                             {kCommon, "OnClickHuodong", "活动"},    {kCommon, "OnClickPutong", "普通"},
                             {kCommon, "OnClickChongzhi", "充值"},   {kHonours, "OnClickrongyu", "荣誉"},
                             {kHonours, "xunzhangbtn", "勋章"},      {kHonours, "OnClickGongxun", "功勋"},
                             {kHonours, "OnClickJungong", "军功"},   {kHonours, "OnClickHufu", "虎符"},
                             {kHonours, "jiyibtn", "记忆"},          {kPacks, "OnClickMeiri", "每日"},
                             {kPacks, "OnClickMeiZhou", "每周"},     {kPacks, "OnClickMeiYue", "每月"},
                             {kPacks, "OnClickXiangou", "限购"},     {kPacks, "OnClickLibao", "礼包"},
                             {kFragments, "OnClickSuipian", "金碎"}, {kFragments, "OnClickYinSuipian", "银碎"},
                             {kSouls, "OnClickJianghun", "将魂"},    {kSouls, "OnClickYuanpei", "原胚"}};

constexpr int kMedalLevel = 30, kColumns = 3;
constexpr float kPillHeight = 24, kNarrowestPill = 80;

}  // namespace

ShopPanel::ShopPanel(core::Game& game, HubBadges& badges)
    : game_(game),
      badges_(badges),
      shop(game.screens.kwmain.Add<ui::Page>("shop", "", "ShopBack", [this] { ShopBack(); })),
      controls_(shop.Body().Gap(ui::theme::kTight).Add<ui::Column>().Gap(ui::theme::kTight)),
      shopGrid(shop.Body().Add<ui::List<KWShopItem>>("shopGrid", kColumns).WhenEmpty("暂无商品")),
      shopWindow(shop.Add<KWShopItemWindow>(game)) {
    shop.Title().Rename("shopname");
    AddPurse(controls_);
    AddTabs(controls_);
    shopGrid.OnPick([this](KWShopItem& cell) { Open(cell); });
    game.channel.OnReply("buy", [this](const core::Reply& reply) { OnBought(reply); });

    // The badges hang on tabs, so this has to come after AddTabs has filled the tab bar and tabs_.
    ui::Badge& shoplibaointertanhao = shop.TabBar().Tab(kPacks).Add<ui::Badge>("shoplibaointertanhao");
    ui::Badge& shopxiangouintertanhao = TabOf("限购").Add<ui::Badge>("shopxiangouintertanhao");
    // The lambda refers to the badges themselves, not to the local names, so it still works after
    // the constructor has returned.
    badges.packsChecked.Connect([&shoplibaointertanhao, &shopxiangouintertanhao](bool found) {
        shoplibaointertanhao.SetShown(found);
        shopxiangouintertanhao.SetShown(found);
    });
}

void ShopPanel::AddPurse(ui::Node& parent) {
    ui::Row& row = parent.Add<ui::Row>("purse").Gap(6).Height(kPillHeight).Justify(ui::Align::Centre);
    // Counts from 1 because the number goes into the labels' names, zyname1 to zyname4.
    for (std::size_t number = 1; number <= kMostCurrencies; ++number) {
        ui::Row& pill = row.Add<ui::Row>().Gap(2).Height(kPillHeight).Padding(ui::theme::kGap, 0).Skin("skin/pill");
        ui::Label& name = pill.Add<ui::Label>(fmt::format("zyname{}", number), ui::kSmall).Accent().OneLine();
        ui::Label& amount = pill.Add<ui::Label>(fmt::format("zynum{}", number), ui::kCaption).OneLine();
        pill.MinWidth(kNarrowestPill).Justify(ui::Align::Stretch);
        purse_.push_back({&pill, &name, &amount});
    }
}

void ShopPanel::AddTabs(ui::Node& parent) {
    for (int index = 0; const TabGroup& group : kGroups) {
        groups_.push_back(&parent.Add<ui::Tabs>(group.panel, ui::Toggle::Style::Chip));
        // The index is captured by value, since the loop goes on to change it.
        shop.TabBar().AddTab(group.button, group.caption, [this, index] { ShowGroup(index); });
        ++index;
    }
    // Runs after the groups exist, since each row picks its parent by index. Capturing the row by
    // reference is fine because kTabs has static storage.
    for (const ShopTab& tab : kTabs) {
        tabs_.push_back(&groups_[tab.group]->AddTab(tab.button, tab.word, [this, &tab] { ShowTab(tab.word); }));
    }
}

ui::Toggle& ShopPanel::TabOf(std::string_view word) const {
    // The distance of the found row from the start of the table is the index in tabs_: 限购 is at
    // index 14. The word must be one of kTabs, as the row is used without a null check.
    return *tabs_[FindRow(kTabs, &ShopTab::word, word) - kTabs];
}

void ShopPanel::Shop() {
    if (game_.guard.IsFriendInterActive()) return;
    game_.screens.main.Hide();
    shop.Show();
    InitShop();
}

// ShowTab does not change which group is open, so the group has to be chosen as well.
void ShopPanel::InitShop() {
    ShowGroup(kCommon);
    ShowTab("杂货");
}

void ShopPanel::ShopBack() {
    shop.Hide();
    game_.screens.main.Show();
    game_.navigator.Shoucheng();
}

void ShopPanel::ShowGroup(int group) {
    shop.TabBar().Select(group);
    for (ui::Tabs* tabs : groups_) tabs->SetShown(tabs == groups_[group]);
    // These two tabs depend on the player's progress, so they are checked again at each change of
    // group: at level 30 勋章 appears, at 29 it is hidden.
    TabOf("记忆").SetShown(game_.state.CanEnterjiyi());
    TabOf("勋章").SetShown(game_.state.userziyuan->lv >= kMedalLevel);
    MarkShownTab();
}

void ShopPanel::ShowTab(std::string_view word) {
    // shoptype is a view and does not own its text; the words passed in are literals, which
    // outlive the panel. It is set first because the next two calls read it.
    shoptype = word;
    MarkShownTab();
    UpdateShowShop();
    // Scrolling back is done here and not in UpdateShowShop, so the redraw after a purchase does
    // not ask for it.
    shopGrid.ScrollToStart();
}

/// Another group keeps the goods on show, so only the chip of the tab shown is chosen.
void ShopPanel::MarkShownTab() {
    // Clears every group, since the tab shown before may lie in another one.
    for (ui::Tabs* tabs : groups_) tabs->Select(-1);
    const ShopTab& shown = *FindRow(kTabs, &ShopTab::word, shoptype);
    // Counts the rows of the same group ahead of the shown one: for 功勋 these are 荣誉 and 勋章, which
    // gives 2. A hidden tab counts too, as its chip is still in the group.
    const auto before =
        std::count_if(std::begin(kTabs), &shown, [&](const ShopTab& tab) { return tab.group == shown.group; });
    groups_[shown.group]->Select(static_cast<int>(before));
}

void ShopPanel::UpdateShowShop() {
    shop.SetTitle(shoptype);
    ShowPurse();
    shopGrid.Show(ListGoods(game_.state, shoptype), game_.state);
}

void ShopPanel::ShowPurse() {
    const auto currencies = CurrenciesOfTab(shoptype, game_.state);
    for (int index = 0; const auto& [pill, zyname, zynum] : purse_) {
        // Without a list the names stay as they are and just the balances are read again. The
        // index moves on only when there is a list, as nothing else uses it.
        if (currencies) zyname->SetText(ElementOr(*currencies, index++));
        zynum->SetText(Balance(zyname->Text(), game_.state));
        pill->SetShown(!zyname->Text().empty());
    }
}

void ShopPanel::Open(KWShopItem& cell) {
    shopWindow.Show();
    shopWindow.UpdateShow(cell.task);
    // Reports the goods as seen and takes the mark off this cell directly, so the grid need not be
    // rebuilt.
    badges_.AddShopLibaoTanhao(std::to_string(cell.task->id));
    cell.tanhao.Hide();
}

void ShopPanel::OnBought(const core::Reply& reply) {
    shopWindow.Hide();
    // The souls in the reply go into the state before the redraw, which reads its balances and
    // goods from there. Up to this point a refused purchase is handled like a successful one.
    game_.state.JianghunAdds(reply.pstr5);
    UpdateShowShop();
    // A status other than 1 ends with the server's text as a tip; 1 goes on to show the soul
    // described in pstr2.
    if (reply.actionstatus != 1) return game_.tips.OpenBigTip(reply.pstr);
    game_.navigator.OpenJianghunInfo(std::make_shared<core::Jianghun>(reply.pstr2));
}

}  // namespace kw::city
