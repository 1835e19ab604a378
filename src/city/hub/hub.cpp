/*
 * Assembles the home panel and keeps it in step with the game state. The frame receives the drawn
 * city, the header, the population band and the dock, then the buttons are built into those places
 * and the badges onto the buttons. Showing the panel, game signals and channel replies each
 * trigger a redraw of the parts they concern.
 */
#include "city/hub/hub.h"

#include "city/economy/population_panel.h"
#include "city/hub/effects.h"
#include "city/hub/player_header.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/signals.h"
#include "core/shell/tips.h"
#include "core/state/entry.h"
#include "core/state/kw_manager.h"
#include "core/widgets/resource_bar.h"
#include "core/widgets/wujiang_ui_pref.h"

namespace kw::city {
namespace {

constexpr float kSceneHeight = 550, kDockHeight = 100;
constexpr ui::Point kProtagonistFeet{202, 462};
constexpr float kProtagonistScale = 0.75f;
constexpr ui::Point kLamps[] = {{168, 205}, {237, 205}};

// The header is docked over the top edge, so the padding keeps the column's other children clear
// of it.
ui::Column& AddFrame(ui::Node& main) {
    return main.Add<ui::Column>("hub").Fill().Gap(0).Padding({.top = PlayerHeader::kHeight}).Opaque();
}

ui::Node& AddScene(ui::Node& frame) {
    ui::Node& scene = frame.Add<ui::Stack>("city").Height(kSceneHeight).Skin("scene/city");
    for (const ui::Point place : kLamps) scene.Add<Lamp>().PlaceAt(place);
    return scene;
}

PopulationPanel& AddPopulation(ui::Node& frame, core::Game& game) {
    ui::Column& band = frame.Add<ui::Column>("economy").Grow().Background(ui::theme::kLacquer);
    band.Padding(ui::theme::kMargin, 0).Justify(ui::Align::Centre).Add<ui::Divider>().Dock(ui::Anchor::Top);
    return band.Add<PopulationPanel>(game);
}

ui::Node& AddDock(ui::Node& frame) { return frame.Add<ui::Stack>("dock").Height(kDockHeight).Skin("skin/hub-dock"); }

}  // namespace

// Fields are initialised in the order in which the class declares them, and each step uses
// references from earlier ones. The buttons need the header's and the population's corners, and
// the badges need the finished buttons, so the declarations can't be reordered freely.
Hub::Hub(core::Game& game)
    : game_(game),
      frame_(AddFrame(game.screens.main)),
      scene_(AddScene(frame_)),
      protagonist_(scene_.Add<core::WujiangUIPref>("protagonist", kProtagonistScale).StandAt(kProtagonistFeet)),
      header_(frame_.Add<PlayerHeader>(game.state).Dock(ui::Anchor::Top)),
      population(AddPopulation(frame_, game)),
      buttons({header_.Corner(), scene_, population.Corner(), AddDock(frame_)}, game),
      badges(buttons, game) {
    // The callbacks capture `this`, so the hub must stay alive and in place for as long as they
    // can fire.
    frame_.WhenShown([this] { Refresh(); });
    game.signals.resourcesChanged.Connect([this] { UpdateGLD(); });
    game.signals.gameEntered.Connect([this] {
        buttons.ShowEntryButtons();
        Refresh();
    });
    game.channel.OnReply("getmoney", [this](const core::Reply&) { UpdateGLD(); });
    game.channel.OnReply("init", [this](const core::Reply& reply) { Reenter(reply); });
}

void Hub::UpdateShowkwmain() {
    header_.UpdateShow();
    const auto general = game_.state.Protagonist();
    protagonist_.SetShown(general != nullptr);
    // There may be no protagonist yet; the figure is then hidden and Init is not called.
    if (general) protagonist_.Init(*general, "onlyidle");
    population.UpdateShowRenKounum();
}

void Hub::UpdateGLD() { header_.resources.UpdateGLD(); }

void Hub::Refresh() {
    UpdateShowkwmain();
    buttons.UpdateShowJiesuoBtn();
    badges.CheckNewTip();
}

// The state takes in the reply first, because the redraws after it read that state. Each gain that
// ApplyEntry returns becomes a tip of its own. zhedangInter is hidden only once the stocks, the
// player and the badges have been brought up to date.
void Hub::Reenter(const core::Reply& reply) {
    const core::EntryTexts texts{reply.pstr, reply.pstr3, reply.pstr4, reply.pstr5, reply.pstr6};
    for (const std::string& gain : core::ApplyEntry(game_.state, texts)) game_.tips.Add(gain);
    UpdateGLD();
    UpdateShowkwmain();
    game_.signals.messagePolling.Emit(true);
    badges.CheckNewTip();
    game_.screens.zhedangInter.Hide();
    buttons.ShowEntryButtons();
}

}  // namespace kw::city
