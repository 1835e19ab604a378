/*
 * Runs the expedition's shop page, from opening it in place of the map to closing it again.
 * Buttons send commands and change nothing themselves; a successful reply carries a whole
 * Yuanzheng record, from which the figures and the three grids are drawn anew. Pressing a cell
 * stores its item and place in currentequip and currentPlace_, and the pop-up's sell and equip
 * buttons then act on that pair. The constructor builds the widgets once, and later calls only
 * fill them.
 */
#include "social/alliance/expedition/yuanzheng_manager.h"

#include "base/text.h"
#include "core/shell/tips.h"
#include "core/widgets/item_cell.h"
#include "social/alliance/commands.h"
#include "social/alliance/expedition/expedition_records.h"
#include "social/alliance/expedition/shop_cells.h"
#include "social/alliance/scenery.h"
#include "ui/art/pictures.h"

namespace kw::social {
namespace {

namespace theme = ui::theme;

// Shared by the three grids, so that goods, worn items and stored items line up in the same
// columns.
constexpr int kShelfColumns = 5;

void AddMarketScene(ui::Page& page) {
    ui::Stack& scene = AddScenery(page.Top(), ui::picture::Stage("dawn")).Height(130);
    AddProp(scene, "icon/tent", {236, 118}, {78, 69});
    AddProp(scene, "icon/tent", {326, 124}, {114, 100});
    AddProp(scene, "icon/chest", {170, 124}, {40, 40});
    AddExtra(scene, {"糜竺", "策"}, {100, 126}, 0.78f);
}

// Gives back the empty label beside the profession's picture. ShowFigures writes the level into it
// later.
ui::Label& AddProfessionLevel(ui::Row& row, std::string name, std::string_view profession) {
    ui::Row& pill = row.Add<ui::Row>().Gap(theme::kTight).Padding(6, theme::kTight).Skin("skin/pill");
    pill.Add<ui::Sprite>("pro", ui::picture::Profession(profession));
    return pill.Add<ui::Label>(std::move(name)).OneLine().Centred().Grow();
}

// Gives back the count label rather than the title, because the caption stays fixed while the
// count is rewritten with each record.
ui::Label& AddShelfTitle(ui::Node& shelves, std::string countName, std::string_view caption) {
    ui::Label& count = AddSectionTitle(shelves, caption).Add<ui::Label>(std::move(countName), ui::kCaption).Muted();
    count.SetOrder(2);
    return count;
}

// Sets the button's caption font and adds a second label for the price. The price can then change
// without touching the caption.
ui::Label& AddPrice(ui::Button& button, std::string name) {
    button.Caption().SetFont({16, true});
    return button.Add<ui::Label>(std::move(name), ui::kSmall).Accent().OneLine();
}

// Builds one line for each of the three item levels and gives back their description labels in
// level order. The counter rises only in the name of the second label, after the caption has used
// it: the first pass makes "1级" and equipdesclv1desc, the second "2级" and equipdesclv2desc.
// OpenEquipDesc relies on this order when it fills them.
std::array<ui::Label*, 3> AddLevelTexts(ui::Popup& popup) {
    ui::Parchment& sheet = popup.Body().Add<ui::Parchment>().Gap(theme::kGap);
    std::array<ui::Label*, 3> texts{};
    for (int level = 1; ui::Label * &text : texts) {
        ui::Row& line = sheet.Add<ui::Row>();
        line.Add<ui::Label>("caption", fmt::format("{}级", level)).Accent().Bold();
        text = &line.Add<ui::Label>(fmt::format("equipdesclv{}desc", level++), ui::kCaption).Grow();
    }
    return texts;
}

}  // namespace

// The initialisers run in the order in which the header declares the members, and many add a child
// to a node bound just before. Moving a declaration can therefore use an unbound reference, or
// change the order in which siblings are added.
YuanzhengManager::YuanzhengManager(core::Game& game, ui::Node& page, ui::Node& yuanzhengmap)
    : yuanzhengshop(
          page.Add<ui::Page>("yuanzhengshop", "远征商店", "CloseYuanzhengShop", [this] { CloseYuanzhengShop(); })),
      game_(game),
      yuanzhengmap_(yuanzhengmap),
      stores_(yuanzhengshop.Body().Add<ui::Parchment>().AsRow().Even().Padding(14, theme::kGap)),
      gold(AddFigureCell(stores_, "gold", "金")),
      junliang(AddFigureCell(stores_, "junliang", "军粮")),
      zhengbinglibili(AddFigureCell(stores_, "zhengbinglibili", "征兵比例")),
      professions_(yuanzhengshop.Body().Add<ui::Row>().Even().Gap(theme::kTight)),
      jianlv(AddProfessionLevel(professions_, "jianlv", "剑")),
      qianglv(AddProfessionLevel(professions_, "qianglv", "枪")),
      qilv(AddProfessionLevel(professions_, "qilv", "骑")),
      gonglv(AddProfessionLevel(professions_, "gonglv", "弓")),
      celv(AddProfessionLevel(professions_, "celv", "策")),
      shelves_(yuanzhengshop.Body().Add<ui::ScrollView>("shelves").Content()),
      level_(shelves_.Add<ui::Row>()),
      shoplv(level_.Add<ui::Label>("shoplv", ui::kStrong).Accent()),
      experience_(level_.Add<ui::ProgressBar>("experience", ui::ProgressBar::Hue::Gold).Grow()),
      shopgrid(shelves_.Add<ui::Group<YuanzhengShopEquip>>("shopgrid", kShelfColumns).Gap(theme::kTight)),
      equipsnum(AddShelfTitle(shelves_, "equipsnum", "已装备")),
      equipinggrid(shelves_.Add<ui::Group<YuanzhengEquipPref>>("equipinggrid", kShelfColumns).Gap(theme::kTight)),
      cangkunum(AddShelfTitle(shelves_, "cangkunum", "仓库")),
      cangkugrid(shelves_.Add<ui::Group<YuanzhengEquipPref>>("cangkugrid", kShelfColumns).Gap(theme::kTight)),
      suodingl(yuanzhengshop.Footer().Add<ui::Button>("ShopSuoding", "", Sends(game, "yuanzhengsuoding")).Caption()),
      shoplvupneedgold(
          AddPrice(yuanzhengshop.Footer().Add<ui::Button>("ShopLvup", "升级", Sends(game, "yuanzhengshoplevelup")),
                   "shoplvupneedgold")),
      refreshneedgold(AddPrice(
          yuanzhengshop.Footer().Add<ui::Button>("ShopRefresh", "刷新", Sends(game, "yuanzhengshoprefresh")).Main(),
          "refreshneedgold")),
      equipdesc(yuanzhengshop.Add<ui::Popup>("equipdesc", "", "CloseEquipdesc", [this] { equipdesc.Hide(); })),
      itemHeading_(equipdesc.Body().Add<ui::Row>().Gap(theme::kWide).Justify(ui::Align::Centre)),
      itemIcon_(itemHeading_.Add<core::ItemIcon>()),
      equipdesctype(itemHeading_.Add<ui::Label>("equipdesctype", ui::kStrong).Accent().OneLine()),
      levelTexts_(AddLevelTexts(equipdesc)),
      salebtn(equipdesc.Footer().Add<ui::Button>("salebtn", "出售", [this] { Sale(); })),
      salegold(AddPrice(salebtn, "salegold")),
      zhuangbeiorxiexiabtn(
          equipdesc.Footer().Add<ui::Button>("zhuangbeiorxiexiabtn", "", [this] { EquipOrXiexia(); })) {
    // The level and the experience bar were already added by the initialisers, so this caption
    // comes last and needs an explicit order among them.
    level_.Add<ui::Label>("caption", "商店", ui::kStrong).Accent().SetOrder(0);
    AddMarketScene(yuanzhengshop);
    experience_.Caption().Rename("shopexp");
    suodingl.Rename("suodingl");
    equipdesc.Title().Rename("equipdescnameandlv");
    zhuangbeiorxiexiabtn.Main().Caption().Rename("zhuangbeiorxiexia");
    HandleReplies();
}

// Opening has its own handler because its reply also carries a tip in pstr2 and must swap the map
// for the shop. The other commands come from a shop that is already open, so their replies need
// just a redraw.
void YuanzhengManager::HandleReplies() {
    game_.channel.OnReply("openyuanzhengshop", [this](const core::Reply& reply) {
        if (reply.actionstatus != kAllianceSuccess) return;
        OpenYuanzhengShop(Yuanzheng(reply.pstr));
        game_.tips.Add(reply.pstr2);
    });
    // These seven share one handler, as the text of each is read as a full record. A new shop
    // command that answers in the same way can simply join the list.
    OnReplyText(game_,
                {"yuanzhengbuy", "yuanzhengsale", "yuanzhengequip", "yuanzhengxiexia", "yuanzhengsuoding",
                 "yuanzhengshoplevelup", "yuanzhengshoprefresh"},
                ReplyWhen::Successful, [this](const std::string& text) { UpdateShowShopInter(Yuanzheng(text)); });
}

void YuanzhengManager::OpenYuanzhengShop(const Yuanzheng& record) {
    yuanzhengmap_.Hide();
    yuanzhengshop.Show();
    UpdateShowShopInter(record);
}

// Redraws the whole shop from one record. The pop-up is hidden first, since it describes an item
// of the previous record, which may just have been sold, worn or taken off.
void YuanzhengManager::UpdateShowShopInter(const Yuanzheng& record) {
    equipdesc.Hide();
    ShowFigures(record);
    // Makes the press action of a cell. The item is captured as a shared pointer by value, which
    // keeps it alive after the record, a temporary in the reply handlers, is gone.
    const auto opening = [this](Place place, const auto& item) {
        return [this, place, item] { OpenEquipDesc(place, item); };
    };
    // Append adds to what a grid already holds, so without clearing, the cells of the last record
    // would stay beside the new ones.
    shopgrid.Clear();
    equipinggrid.Clear();
    cangkugrid.Clear();
    for (const auto& item : record.shopequips) shopgrid.Append(game_, *item, opening(Place::Shop, item));
    for (const auto& item : record.equipings) equipinggrid.Append(*item, opening(Place::Equipped, item));
    for (const auto& item : record.cangkuequips) cangkugrid.Append(*item, opening(Place::Storage, item));
}

void YuanzhengManager::ShowFigures(const Yuanzheng& record) {
    gold.SetText(record.gold);
    junliang.SetText(fmt::format("{}/{}", record.junliang, record.junliangmax));
    zhengbinglibili.SetText(fmt::format("{}%", record.zhengbingbili));
    jianlv.SetText(record.jianlv);
    qianglv.SetText(record.qianglv);
    qilv.SetText(record.qilv);
    gonglv.SetText(record.gonglv);
    celv.SetText(record.celv);
    shoplv.SetText(fmt::format("lv.{}", record.shoplv));
    experience_.SetProgress(record.shopexp, record.shoplvneedexp);
    // The count before the slash is the size of the list drawn below, and the limit comes from the
    // record: three worn items with a limit of five read "3/5".
    equipsnum.SetText(fmt::format("{}/{}", record.equipings.size(), record.equipingmaxnum));
    cangkunum.SetText(fmt::format("{}/{}", record.cangkuequips.size(), record.cangkumaxnum));
    // The upgrade is priced at the experience still missing, one gold for each point. With 30 of
    // 100 gained, the button shows 金x70.
    shoplvupneedgold.SetText(ExpeditionGoldText(record.shoplvneedexp - record.shopexp));
    refreshneedgold.SetText(ExpeditionGoldText(record.refreshneedgold));
    // The caption names what a press will do, not the present state, so a locked shop offers 解锁.
    suodingl.SetText(record.islock ? "解锁" : "锁定");
    // A tint, as a button sets its caption's colour anew at each press.
    suodingl.SetTint(record.islock ? theme::kBad : theme::kWhite);
}

// Fills the pop-up for one item and remembers it with its place for the buttons. All three level
// descriptions are shown, whatever the item's own level, which appears in the title after the
// name.
void YuanzhengManager::OpenEquipDesc(Place place, std::shared_ptr<YuanzhengEquip> item) {
    currentequip = item;
    currentPlace_ = place;
    equipdesc.SetTitle(item->equipname + item->LevelText());
    itemIcon_.UpdateShow(item->equipname, item->ur);
    equipdesctype.SetText(item->type);
    for (int level = 1; ui::Label * text : levelTexts_) text->SetText(item->GetDescByLv(level++));
    // An item on sale gets no footer, as it is bought from its cell. A stored item can be sold or
    // put on, while a worn one can only be taken off, so it has to return to storage before a
    // sale.
    equipdesc.Footer().SetShown(place != Place::Shop);
    salebtn.SetShown(place == Place::Storage);
    salegold.SetText(ExpeditionGoldText(item->needgold));
    zhuangbeiorxiexiabtn.SetCaption(place == Place::Storage ? "装备" : "卸下");
    equipdesc.Show();
}

// Must follow OpenEquipDesc, because currentequip is null until then. Nothing moves between the
// grids here; the successful reply redraws them and closes the pop-up.
void YuanzhengManager::EquipOrXiexia() {
    const bool stored = currentPlace_ == Place::Storage;
    game_.channel.SetAction2000(stored ? "yuanzhengequip" : "yuanzhengxiexia", currentequip->equipid);
}

// Sends just the id, with the same precondition as EquipOrXiexia. The price on the button is for
// display and is not part of the command.
void YuanzhengManager::Sale() { game_.channel.SetAction2000("yuanzhengsale", currentequip->equipid); }

// Undoes the swap made by OpenYuanzhengShop. The widgets keep their last contents, but the next
// opening redraws them from a new record.
void YuanzhengManager::CloseYuanzhengShop() {
    yuanzhengshop.Hide();
    yuanzhengmap_.Show();
}

}  // namespace kw::social
