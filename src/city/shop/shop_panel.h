#pragma once

#include <string_view>
#include <vector>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct Reply;
}  // namespace kw::core

namespace kw::city {

class HubBadges;
class KWShopItem;
class KWShopItemWindow;

/// The shop: its tabs in their groups, what the player can pay with, and the goods of the chosen tab.
class ShopPanel {
public:
    ShopPanel(core::Game& game, HubBadges& badges);

    /// Opens the page in place of the hub.
    void Shop();

private:
    struct Pill {
        ui::Node* root;
        ui::Label* zyname;
        ui::Label* zynum;
    };

    void AddPurse(ui::Node& parent);
    void AddTabs(ui::Node& parent);
    ui::Toggle& TabOf(std::string_view word) const;
    void InitShop();
    void ShopBack();
    /// Shows a group's tabs; the goods stay those of the tab shown until one of them is chosen.
    void ShowGroup(int group);
    void ShowTab(std::string_view word);
    void MarkShownTab();
    void UpdateShowShop();
    void ShowPurse();
    void Open(KWShopItem& cell);
    void OnBought(const core::Reply& reply);

    core::Game& game_;
    HubBadges& badges_;
    ui::Page& shop;
    ui::Column& controls_;
    ui::List<KWShopItem>& shopGrid;
    KWShopItemWindow& shopWindow;
    std::vector<Pill> purse_;
    std::vector<ui::Tabs*> groups_;
    /// In the order of the table of tabs.
    std::vector<ui::Toggle*> tabs_;
    std::string_view shoptype = "杂货";
};

}  // namespace kw::city
