/*
 * Builds the cells that show expedition equipment in the shop's grids. Both kinds share one face,
 * an icon over the name and type, and take a press action from the caller to open the details. A
 * cell on sale adds a buy button that sends its own command, while an owned cell shows the item's
 * level instead. The cells copy what they show when constructed and have no way to update it, so a
 * change means building new ones.
 */
#include "social/alliance/expedition/shop_cells.h"

#include "base/text.h"
#include "core/widgets/grades.h"
#include "core/widgets/item_cell.h"
#include "social/alliance/commands.h"
#include "social/alliance/expedition/expedition_records.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

/// Adds the item's picture over its name and its type.
void AddItemFace(ui::Node& column, const YuanzhengEquip& equip) {
    column.Add<core::ItemIcon>().UpdateShow(equip.equipname, equip.ur);
    core::ShowGraded(column.Add<ui::Label>("equipname", ui::kCaption).OneLine().Centred(), equip.equipname, equip.ur);
    column.Add<ui::Label>("type", equip.type, ui::kSmall).Muted().OneLine().Centred();
}

// Borrows the item grades to colour a level: the top level is tested first and gives "SP", level 2
// gives "SSR", and any other number falls to "N".
std::string_view LevelGrade(int level) {
    if (level == YuanzhengEquip::kTopLevel) return "SP";
    return level == 2 ? "SSR" : "N";
}

}  // namespace

std::string ExpeditionGoldText(int amount) { return fmt::format("金x{}", amount); }

YuanzhengShopEquip::YuanzhengShopEquip(core::Game& game, const YuanzhengEquip& equip, ui::Action openDesc)
    : Widget("YuanzhengShopEquip") {
    AsColumn(0).Padding({ui::theme::kGap, 3, 0, 3}).Skin("skin/plate");
    AddItemFace(Add<ui::Pressable>("OpenDesc", std::move(openDesc)).AsColumn(0), equip);
    // The price is the button's own caption, and the item's id goes with the command so that the
    // server knows which one is bought.
    auto& buy = Add<ui::Button>("Buy", ExpeditionGoldText(equip.needgold), Sends(game, "yuanzhengbuy", equip.equipid));
    buy.Compact().Reward().Caption().Rename("needgold");
}

YuanzhengEquipPref::YuanzhengEquipPref(const YuanzhengEquip& equip, ui::Action openDesc)
    : Widget("YuanzhengEquipPref", std::move(openDesc)) {
    AsColumn(0).Padding(3, 6).Skin("skin/well");
    AddItemFace(*this, equip);
    core::ShowGraded(Add<ui::Label>("lv", ui::kSmall).Centred(), equip.LevelText(), LevelGrade(equip.lv));
}

}  // namespace kw::social
