#pragma once

#include "base/signal.h"
#include "city/bag/bag_rules.h"
#include "city/bag/item_choosers.h"

namespace kw::core {
class MapDaojuClick;
struct Game;
struct Reply;
}  // namespace kw::core

namespace kw::city {

class ItemDetail;

/// The item (daoju) bag: its views, and the use and sale of the selected item.
class BagPanel {
public:
    explicit BagPanel(core::Game& game);

    void OpenDaoju();
    void CloseDaoju();
    void UpdateShowDaoju(BagView view);

    /// The player wants to upgrade, or to recycle, this special effect.
    Signal<const core::MapDaoju&> forgeRequested, recycleRequested;

private:
    void AddTabs();
    void ListenForReplies();
    void Select(core::MapDaojuClick& cell);
    void Deselect();
    void PadWithEmptyCells();
    void UseDaoju();
    void SaleDaoju();
    void OnSold(const core::Reply& reply);
    void UpdateDaoju();
    void UpdateWujiangzixuan();
    void OnClickDaojuTexiao();
    UseItemOn UseSelected();

    core::Game& game_;
    ui::Page& page_;
    ui::Label& daojunum;
    ui::List<core::MapDaojuClick>& daojugrid;
    ItemDetail& daojudesc;
    ImperialSoulChooser imperialSouls_;
    SealChooser seals_;
    AmuletChooser amulet_;
    std::vector<ui::Node*> emptyCells_;
    std::shared_ptr<core::MapDaoju> currentdaoju;
    BagView view_ = BagView::General;
};

}  // namespace kw::city
