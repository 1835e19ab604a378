/*
 * Runs the bag: a tab chooses a view, UpdateShowDaoju fills the grid with its items, and picking a
 * cell shows the item's detail with the buttons that act on it. The chosen item is held in
 * currentdaoju, which the buttons and some replies read. Using and selling send requests to the
 * channel, and the page changes when the replies come. Items that need a further choice go through
 * one of three side panels, which hand the choice to the callback from UseSelected.
 */
#include "city/bag/bag_panel.h"

#include "base/log.h"
#include "base/text.h"
#include "city/bag/item_detail.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/signals.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/map_daoju_click.h"
#include "core/widgets/resource_bar.h"
#include "ui/widgets.h"

namespace kw::city {
namespace {

// Thirty cells in five columns keep at least six rows on the shelf.
constexpr int kColumns = 5, kFewestCells = 30;
constexpr float kDetailHeight = 152, kCellHeight = 86;

ui::List<core::MapDaojuClick>& AddGrid(ui::Column& body, const core::KWManager& state) {
    body.Add<core::ResourceBar>(state);
    ui::Plate& shelf = body.Add<ui::Plate>().Grow().Padding(ui::theme::kTight, 6);
    auto& grid = shelf.Add<ui::List<core::MapDaojuClick>>("daojugrid", kColumns);
    grid.Content().Gap(0, ui::theme::kTight);
    return grid.WhenEmpty("暂无此类道具");
}

/// The place keeps its height while nothing is selected, so that the cells do not jump.
ItemDetail& AddDetail(ui::Column& body) {
    ui::Stack& place = body.Add<ui::Stack>().Height(kDetailHeight).Skin("skin/frame");
    ui::Label& hint = place.Add<ui::Label>("hint", "点击道具查看详情").Muted();
    // Hidden before the two hooks are attached, so the hint starts out visible. From then on the
    // hooks swap the two, which share the same place.
    ItemDetail& detail = place.Add<ItemDetail>().Fill().Hidden();
    detail.WhenShown([&hint] { hint.Hide(); });
    detail.WhenHidden([&hint] { hint.Show(); });
    return detail;
}

}  // namespace

BagPanel::BagPanel(core::Game& game)
    : game_(game),
      page_(game.screens.daoju.Add<ui::Page>("bag", "背包", "CloseDaoju", [this] { CloseDaoju(); })),
      daojunum(page_.Corner().Add<ui::Label>("daojunum", ui::kCaption).OneLine()),
      daojugrid(AddGrid(page_.Body(), game.state)),
      daojudesc(AddDetail(page_.Body())),
      imperialSouls_(page_, UseSelected()),
      seals_(page_, UseSelected()),
      amulet_(page_, game.tips, UseSelected()) {
    page_.Show();
    AddTabs();
    daojugrid.OnPick([this](core::MapDaojuClick& cell) { Select(cell); });
    // These buttons sit in the detail, which Select shows only after setting currentdaoju, so
    // their handlers can use the item without a check.
    daojudesc.daojuusebtn.OnTap([this] { UseDaoju(); });
    daojudesc.daojusalebtn.OnTap([this] { SaleDaoju(); });
    daojudesc.daojuduanhunbtn.OnTap([this] { forgeRequested.Emit(*currentdaoju); });
    daojudesc.recycle.OnTap([this] { recycleRequested.Emit(*currentdaoju); });
    game.signals.bagChanged.Connect([this] {
        if (page_.IsShown()) UpdateShowDaoju(BagView::Effects);
    });
    ListenForReplies();
}

void BagPanel::AddTabs() {
    // The tabs must stand in the order of BagView's values, because UpdateShowDaoju turns the view
    // into a tab index with a plain cast.
    ui::Tabs& tabs = page_.TabBar();
    tabs.AddTab("OpenDaoju", "全部", [this] { OpenDaoju(); });
    tabs.AddTab("UpdateShowDaojuYu", "玉", [this] { UpdateShowDaoju(BagView::Jade); });
    tabs.AddTab("UpdateShowDaojuBi", "璧", [this] { UpdateShowDaoju(BagView::Bi); });
    tabs.AddTab("UpdateShowDaojuTask", "任务", [this] { UpdateShowDaoju(BagView::Quest); });
    tabs.AddTab("OnClickDaojuTexiao", "特效", [this] { OnClickDaojuTexiao(); });
    tabs.AddTab("UpdateShowDaojuQita", "其它", [this] { UpdateShowDaoju(BagView::Other); });
}

void BagPanel::ListenForReplies() {
    game_.channel.OnReply("salenomapdaoju", [this](const core::Reply& reply) { OnSold(reply); });
    game_.channel.OnReply("usenomapdaoju", [this](const core::Reply& reply) {
        // Any other status leaves the bag open and says nothing here.
        if (reply.actionstatus != 1) return;
        CloseDaoju();
        game_.tips.Add("使用成功");
    });
    game_.channel.OnReply("updatewujiangtujian", [this](const core::Reply& reply) {
        // The gallery's own handler has stored the generals by now.
        if (!reply.pstr.empty()) UpdateWujiangzixuan();
    });
    game_.channel.OnReply("getjhtxinfo2", [this](const core::Reply& reply) {
        if (reply.actionstatus != 1) return;
        // The soul panels have stored the catalogue by now.
        UpdateShowDaoju(BagView::Effects);
    });
}

void BagPanel::OpenDaoju() {
    game_.screens.kwmain.Hide();
    game_.screens.daoju.Show();
    UpdateShowDaoju(BagView::General);
    daojunum.SetText(fmt::format("{}/{}", UsedCapacity(game_.state), kBagCapacity));
    // Picks the first item so that the detail is filled from the start. An empty bag has no front
    // row to take.
    if (!daojugrid.Rows().empty()) Select(*daojugrid.Rows().front());
}

void BagPanel::CloseDaoju() {
    game_.screens.kwmain.Show();
    game_.screens.daoju.Hide();
    amulet_.Close();
}

// The order matters: the old selection is dropped while its cells still exist, the state's list is
// sorted before the view picks from it, and the padding comes last because it counts the rows.
void BagPanel::UpdateShowDaoju(BagView view) {
    view_ = view;
    page_.TabBar().Select(static_cast<int>(view));
    Deselect();
    DaojuSort(game_.state.daojus);
    daojugrid.Show(ItemsInView(game_.state, view), game_.state.effects);
    daojugrid.ScrollToStart();
    PadWithEmptyCells();
}

void BagPanel::OnClickDaojuTexiao() {
    // The tab is chosen when its list has come.
    page_.TabBar().Select(static_cast<int>(view_));
    // The reply handler for this action switches to the effects view when the status is 1;
    // otherwise the present view stays.
    game_.channel.SetAction2000("getjhtxinfo2");
}

void BagPanel::PadWithEmptyCells() {
    // The exchange empties the list before the cells are destroyed, so no pointers to destroyed
    // cells remain in it.
    for (ui::Node* cell : std::exchange(emptyCells_, {})) cell->Destroy();
    const int filled = static_cast<int>(daojugrid.Rows().size());
    // Fills up to 30 cells and then to whole rows: 12 items get 18 empty cells, 32 get 3 to make
    // 35. With no items nothing is added, which leaves the place to the grid's empty text.
    for (int count = filled; filled > 0 && (count < kFewestCells || count % kColumns != 0); ++count) {
        ui::Stack& cell = daojugrid.Content().Add<ui::Stack>().Height(kCellHeight);
        cell.Add<ui::Sprite>("", "skin/well").Size(ui::theme::kCellSize).At(ui::Anchor::Top, 0, 3);
        emptyCells_.push_back(&cell);
    }
}

void BagPanel::Select(core::MapDaojuClick& cell) {
    // Has to come first, since it hides the detail that is shown below and closes the side panels
    // opened for the previous item.
    Deselect();
    cell.SetSelected(true);
    currentdaoju = cell.daoju;
    daojudesc.Show();
    daojudesc.UpdateShow(*currentdaoju, game_.state.effects);
}

void BagPanel::Deselect() {
    // Clears the marks, the detail and two of the side panels but leaves currentdaoju as it is.
    for (core::MapDaojuClick* cell : daojugrid.Rows()) cell->SetSelected(false);
    daojudesc.Hide();
    imperialSouls_.Close();
    seals_.Close();
}

void BagPanel::UseDaoju() {
    const std::string& name = currentdaoju->name;
    // There are three ways to use an item. The imperial soul opens its own panel with the number
    // held; a seal or amulet first asks for the generals, and the reply leads to
    // UpdateWujiangzixuan; the rest are used at once by name.
    if (name == kImperialSoul) {
        imperialSouls_.Open(currentdaoju->num);
    } else if (IsSeal(name) || name == kAmulet) {
        game_.channel.SetAction2000("updatewujiangtujian");
    } else {
        game_.channel.SetAction2000("usenomapdaoju", name);
    }
}

// The callback reads currentdaoju when the choice is made and not when it is created, so the one
// handed out in the constructor serves whichever item is selected later. It sends the item's name
// and the choice joined by a comma.
UseItemOn BagPanel::UseSelected() {
    return [this](const std::string& choice) {
        game_.channel.SetAction2000("usenomapdaoju", fmt::format("{},{}", currentdaoju->name, choice));
    };
}

void BagPanel::UpdateWujiangzixuan() {
    // The reply with the generals need not come from a tap in the bag, so nothing happens unless a
    // seal or an amulet is the current item.
    if (!currentdaoju) return;
    const std::string& name = currentdaoju->name;
    if (!IsSeal(name) && name != kAmulet) return;
    // Closes the three panels first, so that just the one opened below is visible.
    imperialSouls_.Close();
    seals_.Close();
    amulet_.Close();
    const auto generals = GeneralsOnOffer(name, game_.state);
    IsSeal(name) ? seals_.Open(generals) : amulet_.Open(generals);
}

void BagPanel::SaleDaoju() { game_.channel.SetAction2000("salenomapdaoju", currentdaoju->name); }

void BagPanel::OnSold(const core::Reply& reply) {
    if (reply.actionstatus != 1) return game_.tips.AddFloating("无效");
    UpdateDaoju();
    LogDebug("1111");
    game_.tips.AddFloating(reply.pstr);
}

// Updates the cells in place after a sale. Unlike UpdateShowDaoju it neither refills the grid nor
// scrolls to the start, so the player keeps the view and position.
void BagPanel::UpdateDaoju() {
    Deselect();
    // The loop runs over a list taken beforehand, because Remove takes cells out of the grid on
    // the way.
    for (const auto cells = daojugrid.Rows(); core::MapDaojuClick * cell : cells) {
        if (IsMapItem(*cell->daoju)) continue;
        const auto held = game_.state.GetDaojuBuyName(cell->daoju->name);
        // An item that went from 3 to 2 is redrawn, while one with no record or a count of 0 loses
        // its cell.
        held && held->num > 0 ? cell->UpdateShow(held) : daojugrid.Remove(*cell);
    }
    // Removed cells change the count, so the empty ones are worked out again.
    PadWithEmptyCells();
}

}  // namespace kw::city
