/*
 * Declares a tab that holds references to widgets instead of owning them, beside the manager and
 * the base that it is built with. The constructor must bind these references in the order of the
 * members, so a widget that others are added to has to stand above them.
 */
#pragma once

#include "campaigns/conquest/base/base_page.h"

namespace kw::campaigns {

class RecipeList;
class ShangluoTansuoShopPref;

/// The base's first tab: exploring, taxes, the exploration shop and forging.
class AdministrationTab {
public:
    AdministrationTab(TaofaManager& manager, ConquestBase& base);

private:
    ui::Label& AddErrand(std::string countName, std::string buttonName, std::string_view caption, ui::Action onTap);
    ui::Label& AddShopHeading();
    void AddReplies();
    void OnClickNeizheng();
    void UpdateNeizheng();
    void OpenTip(std::string_view s);

    TaofaManager& manager_;
    ConquestBase& base_;
    ui::Column& neizheng;
    ui::Row& errands_;
    ui::Label& explorations_;
    ui::Label& advancedExplorations_;
    ui::Label& taxes_;
    ui::Label& gold_;
    ui::List<ShangluoTansuoShopPref>& shop_;
    RecipeList& recipes_;
    ui::Popup& gettip;
    ui::Sprite& find_;
    ui::Label& gettiplabel;
};

}  // namespace kw::campaigns
