/*
 * Declares the shop's controller, which holds references to widgets that live in the page's tree
 * and keeps just the chosen item and its place as state of its own. Button actions and reply
 * handlers capture `this`, so the object must stay at one address for as long as they can fire.
 */
#pragma once

#include <array>
#include <memory>

#include "ui/fwd.h"

namespace kw::core {
class ItemIcon;
struct Game;
}  // namespace kw::core

namespace kw::social {

class YuanzhengEquipPref;
class YuanzhengShopEquip;
struct Yuanzheng;
struct YuanzhengEquip;

/// The expedition's shop, where its gold buys equipment to wear, store or sell.
class YuanzhengManager {
public:
    /// It takes the map's place within the page.
    YuanzhengManager(core::Game& game, ui::Node& page, ui::Node& yuanzhengmap);

    // Declared before the other widgets because they are added inside it, and members are
    // initialised in the order of declaration.
    ui::Page& yuanzhengshop;

private:
    // Where the item of a pressed cell lies, which decides the buttons of the pop-up and the
    // command that they send.
    enum class Place { Shop, Equipped, Storage };

    void HandleReplies();
    void OpenYuanzhengShop(const Yuanzheng& record);
    void UpdateShowShopInter(const Yuanzheng& record);
    void ShowFigures(const Yuanzheng& record);
    void OpenEquipDesc(Place place, std::shared_ptr<YuanzhengEquip> item);
    void EquipOrXiexia();
    void Sale();
    void CloseYuanzhengShop();

    core::Game& game_;
    ui::Node& yuanzhengmap_;
    // Null until a cell is first pressed. Shared ownership keeps the item valid after a newer
    // record has replaced the cells.
    std::shared_ptr<YuanzhengEquip> currentequip;
    // Set together with currentequip in OpenEquipDesc; the two must describe the same press.
    Place currentPlace_ = Place::Shop;

    ui::Parchment& stores_;
    ui::Label &gold, &junliang, &zhengbinglibili;
    ui::Row& professions_;
    ui::Label &jianlv, &qianglv, &qilv, &gonglv, &celv;
    ui::Node& shelves_;
    ui::Row& level_;
    ui::Label& shoplv;
    ui::ProgressBar& experience_;
    ui::Group<YuanzhengShopEquip>& shopgrid;
    ui::Label& equipsnum;
    ui::Group<YuanzhengEquipPref>& equipinggrid;
    ui::Label& cangkunum;
    ui::Group<YuanzhengEquipPref>& cangkugrid;
    ui::Label &suodingl, &shoplvupneedgold, &refreshneedgold;

    ui::Popup& equipdesc;
    ui::Row& itemHeading_;
    core::ItemIcon& itemIcon_;
    ui::Label& equipdesctype;
    // Index 0 belongs to level 1. The array is fixed, while the texts of its labels change with
    // the item.
    const std::array<ui::Label*, 3> levelTexts_;
    ui::Button& salebtn;
    ui::Label& salegold;
    ui::Button& zhuangbeiorxiexiabtn;
};

}  // namespace kw::social
