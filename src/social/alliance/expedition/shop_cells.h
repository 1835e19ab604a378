#pragma once

#include "ui/fwd.h"
#include "ui/widgets/pressable.h"

namespace kw::core {
struct Game;
}

namespace kw::social {

struct YuanzhengEquip;

/// "金x30".
std::string ExpeditionGoldText(int amount);

/// An item on sale, with its price on the button that buys it.
class YuanzhengShopEquip : public ui::Widget<YuanzhengShopEquip> {
public:
    YuanzhengShopEquip(core::Game& game, const YuanzhengEquip& equip, ui::Action openDesc);
};

/// An item that the player has, worn or stored.
class YuanzhengEquipPref : public ui::Widget<YuanzhengEquipPref, ui::Pressable> {
public:
    YuanzhengEquipPref(const YuanzhengEquip& equip, ui::Action openDesc);
};

}  // namespace kw::social
