/*
 * Builds the gathering page, with a village scene on top, the job controls below it and a grid of
 * four stores. The stores are read from the game state on each frame, so a change made by a job
 * request appears without a signal. Showing and hiding the page also switches the hub's own
 * population panel off and on.
 */
#include "city/economy/gathering_place.h"

#include "base/text.h"
#include "city/economy/population_panel.h"
#include "city/hub/effects.h"
#include "city/hub/hub.h"
#include "city/settings/tanchuang_manager.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "core/widgets/item_cell.h"
#include "core/widgets/resource_bar.h"
#include "ui/art/pictures.h"
#include "ui/widgets/page.h"

namespace kw::city {
namespace {

struct Prop {
    const char* picture;
    ui::Point centre;
    float side;
};

// The grain, coin and gem icons share their x of 76, 202 and 328 with the left house, the hall and
// the right house, so a building and its icon move together.
constexpr Prop kVillage[] = {
    {"icon/pine", {22, 226}, 56},   {"icon/house", {76, 246}, 84},  {"icon/pine", {138, 232}, 44},
    {"icon/hall", {202, 226}, 128}, {"icon/house", {328, 246}, 84}, {"icon/pine", {386, 226}, 56},
    {"icon/grain", {76, 296}, 40},  {"icon/coin", {202, 296}, 40},  {"icon/gem", {328, 296}, 40}};
// At 24 degrees a second the mill takes 15 seconds for a full turn.
constexpr float kVillageHeight = 324, kMillDegreesPerSecond = 24;

void AddVillage(ui::Node& parent) {
    ui::Node& village =
        parent.Add<ui::Stack>("village").Height(kVillageHeight).Clipped().Skin(ui::picture::Background("day"));
    Rotate(village.Add<ui::Sprite>("mill", "icon/bagua").Size(40).PlaceAt({284, 252}), kMillDegreesPerSecond);
    for (const auto& [picture, centre, side] : kVillage)
        village.Add<ui::Sprite>("", picture).Size(side).PlaceAt(centre);
    parent.Add<ui::Divider>();
}

// Returns the empty grid, which the constructor then fills with AddStore.
ui::Node& AddJobsAndStores(ui::Page& page, core::Game& game) {
    AddVillage(page.Top());
    page.Body().Add<PopulationPanel>(game);
    ui::Plate& plate = page.Body().Add<ui::Plate>().Fretted().Grow().Justify(ui::Align::Centre).Gap(ui::theme::kWide);
    plate.Add<ui::Label>("heading", "府库", ui::kHeading).Accent().Centred();
    return plate.Add<ui::Grid>("stores", 2);
}

// Returns the amount label alone, since the icon and caption of a store do not change afterwards.
ui::Label& AddStore(ui::Node& stores, std::string name, std::string_view product, std::string_view grade) {
    ui::Row& row = stores.Add<ui::Row>().Padding(ui::theme::kGap, 18).Skin("skin/well");
    row.Add<core::ItemIcon>().UpdateShow(product, grade);
    ui::Column& texts = row.Add<ui::Column>().Gap(0).Grow();
    texts.Add<ui::Label>("caption", product, ui::kCaption).Muted();
    return texts.Add<ui::Label>(std::move(name), ui::kStrong).OneLine();
}

}  // namespace

// The page must be initialised before stores_, and stores_ before the four labels, because each is
// built inside the one before. The order of the labels is also the order in which the stores enter
// the grid.
GatheringPlace::GatheringPlace(core::Game& game, Hub& hub, TanchuangManager& popups)
    : caijichu(game.screens.kwgame.Add<ui::Page>("caijichu", "采集处", "CloseCaijichu", [this] { CloseCaijichu(); })),
      game_(game),
      hub_(hub),
      stores_(AddJobsAndStores(caijichu, game)),
      ckliangcao(AddStore(stores_, "ckliangcao", "粮草", "R")),
      ckgold(AddStore(stores_, "ckgold", "金币", "SSR")),
      ckdia(AddStore(stores_, "ckdia", "宝石", "SR")),
      ckzhudi(AddStore(stores_, "ckzhudi", "驻地卷", "R")) {
    // The button keeps a reference to popups, which therefore has to outlive the page.
    caijichu.Corner().Add<ui::RoundButton>("OpenCaiji", "?", [&popups] { popups.OpenCaiji(); });
    caijichu.EachFrame([this](float) { ShowStores(); });
    // The page has the jobs to itself.
    caijichu.WhenShown([&hub] { hub.population.Hide(); });
    // Tied to the hiding itself and not to CloseCaijichu, so hiding the page by another route
    // brings the hub's panel back too.
    caijichu.WhenHidden([&hub] { hub.population.Show(); });
}

void GatheringPlace::OpenCaijichu() {
    caijichu.Show();
    // Fills the amounts at once instead of leaving them to the next frame.
    ShowStores();
}

void GatheringPlace::CloseCaijichu() {
    caijichu.Hide();
    hub_.badges.CheckTanhao();
}

void GatheringPlace::ShowStores() {
    const core::Userziyuan& owned = *game_.state.userziyuan;
    ckliangcao.SetText(core::GrainText(game_.state));
    ckgold.SetText(owned.gold);
    ckdia.SetText(owned.baoshi);
    // The 30 is only part of the text; the amount is not capped to it here.
    ckzhudi.SetText(fmt::format("{}/30", owned.zhudi));
}

}  // namespace kw::city
