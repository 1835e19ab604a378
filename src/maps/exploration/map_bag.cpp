/*
 * Shows the map items that the player carries, and lets him use or drop one. Open and the replies
 * lead to UpdateDaoju, which sorts and lists the items. A tap on a cell goes to Choose, which
 * remembers the item in currentdaoju and reveals the description with its two buttons. Those
 * buttons act on currentdaoju, so they depend on Choose having run.
 */
#include "maps/exploration/map_bag.h"

#include <fmt/format.h>

#include "core/channel/kw_game_manager.h"
#include "core/records/map_daoju.h"
#include "core/shell/game.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/map_daoju_click.h"
#include "maps/exploration/exploration_rules.h"
#include "maps/exploration/map_log.h"
#include "ui/widgets.h"

namespace kw::maps {

MapBag::MapBag(core::Game& game, ui::Node& screen, MapLog& log)
    : game_(game),
      log_(log),
      daoju(screen.Add<ui::Popup>("daoju", "行囊", "DaojuBack", [this] { DaojuBack(); }).WindowHeight(470)),
      daojunum(daoju.Body().Add<ui::Label>("daojunum", ui::kCaption).Muted().RightAligned()),
      daojuGrid(daoju.Body().Add<ui::List<core::MapDaojuClick>>("daojuGrid", 4).WhenEmpty("行囊里没有地图道具")),
      daojudescg(daoju.Body().Add<ui::Column>("daojudescg")),
      daojudesc(daojudescg.Add<ui::Parchment>().MinHeight(70).Add<ui::Label>("daojudesc")) {
    daojuGrid.Content().Gap(ui::theme::kTight, ui::theme::kGap);
    daojuGrid.OnPick([this](core::MapDaojuClick& cell) { Choose(cell); });
    auto& buttons = daojudescg.Add<ui::Row>().Even().Gap(16);
    buttons.Add<ui::Button>("DropDaoju", "丢弃", [this] { DropDaoju(); });
    buttons.Add<ui::Button>("UseDaoju", "使用", [this] { UseDaoju(); }).Main();

    // Closes the bag along with the screen, so that it is not still open when the screen comes
    // back.
    screen.WhenHidden([this] { DaojuBack(); });
    game.channel.OnReply("usedaoju", [this](const core::Reply& reply) { OnUsed(reply); });
    game.channel.OnReply("dropdaoju", [this](const core::Reply&) { UpdateDaoju(); });
}

void MapBag::Open() {
    daoju.Show();
    daojudescg.Hide();
    UpdateDaoju();
}

void MapBag::DaojuBack() { daoju.Hide(); }

bool MapBag::IsOpen() const { return daoju.IsSwitchedOn(); }

// Sorts the state's own list, but filters a copy, so entries with the id "nomap" stay in the state
// while being neither shown nor counted towards the 80.
void MapBag::UpdateDaoju() {
    DaojuSort(game_.state.daojus);
    Records<core::MapDaoju> items = game_.state.daojus;
    std::erase_if(items, [](const auto& item) { return item->id == "nomap"; });
    daojunum.SetText(fmt::format("{}/80", items.size()));
    daojuGrid.Show(items, game_.state.effects);
}

void MapBag::Choose(const core::MapDaojuClick& chosen) {
    // Every cell is set, which also clears the former choice. Cells are told apart by address, so
    // `chosen` must be one of the grid's own rows.
    for (core::MapDaojuClick* cell : daojuGrid.Rows()) cell->SetSelected(cell == &chosen);
    currentdaoju = chosen.daoju;
    daojudesc.SetText(currentdaoju->desc);
    daojudescg.Show();
}

void MapBag::UseDaoju() {
    // Hiding the buttons first means that a new choice is needed before another request can be
    // made.
    daojudescg.Hide();
    if (!IsTreasureMap(*currentdaoju)) return game_.tips.AddFloating("此道具不可使用");
    game_.channel.SetAction2000("usedaoju", currentdaoju->id);
}

void MapBag::DropDaoju() {
    daojudescg.Hide();
    game_.channel.SetAction2000("dropdaoju", currentdaoju->id);
}

void MapBag::OnUsed(const core::Reply& reply) {
    // Both changes are applied before the status is looked at, so they count even when the use had
    // no effect.
    game_.state.WujiangChanges(reply.pstr4);
    game_.state.JianghunAdds(reply.pstr5);
    if (reply.actionstatus != 1) return game_.tips.AddFloating("使用无效");
    UpdateDaoju();
    game_.tips.AddFloating(reply.pstr);
    log_.AddMsg(reply.pstr, "w");
}

}  // namespace kw::maps
