/*
 * Runs two screens of one class that differ in the RelicLand row they are given. Open marks the
 * battle mode in the shared state, and ShowRelic checks the day, stores the relic's number in
 * piannow and opens the floors up to one past the last cleared. A tap on a floor reads that mode
 * and number back to describe the stage, so both must be right before the floors can be tapped.
 */
#include "campaigns/relics/relic_screen.h"

#include <fmt/format.h>

#include "base/lookup.h"
#include "campaigns/departure/departure_menu.h"
#include "campaigns/relics/relic_rules.h"
#include "campaigns/stages/guanqia_desc_manager.h"
#include "campaigns/stages/stage_rules.h"
#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/wujiang_ui_pref.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

constexpr float kSceneHeight = StageRoad::kPageHeight - ui::theme::kTabBarHeight;
constexpr ui::Point kLordsFeet{ui::kScreen.width / 2, 355};

}  // namespace

RelicScreen::RelicScreen(core::Game& game, DepartureMenu& departure, GuanqiaDescManager& description,
                         const RelicLand& land, core::BackStep backStep)
    : game_(game),
      departure_(departure),
      land_(land),
      page_(AddModePage(game, departure.chuzheng, land.kind, land.name)),
      floors_(
          page_.Top().Add<StageRoad>(land.floorsName, "night", StageRoad::Terraced(land.floors, kSceneHeight - 48))),
      lord_(floors_.Add<core::WujiangUIPref>(land.figureName, land.figureScale).StandAt(kLordsFeet)),
      plaque_(floors_.Add<ui::Stack>("plaque").Size(46, 128).At(ui::Anchor::TopLeft, 16, 16).Skin("skin/plaque")),
      relicName_(plaque_.Add<ui::Label>(land.titleName, ui::kHeading).Accent().Vertical()) {
    // StageRoad gives itself a whole page's height, but the tab bar takes a part of it here. The
    // height must be set before the floors are added, because markers are placed from the bottom
    // edge.
    floors_.Height(kSceneHeight);
    page_.Body().Hide();
    plaque_.Hide();
    for (int floor = 1; floor <= land.floors; ++floor) {
        ZhangjieClick& button = floors_.AddStop<ZhangjieClick>(description);
        button.ShowLandmark("icon/hall", 70);
        button.caption.SetText(fmt::format("{}层", GetSTr(floor)));
    }
    for (int number = 0; const Relic& relic : land.relics) {
        // The handler keeps its own copy of the counter just raised, so the four tabs pass 1 to 4.
        page_.TabBar().AddTab(std::string(relic.tab), relic.name, [this, number = ++number] { ShowRelic(number); });
    }

    game.navigator.backRoad.Add(backStep, page_, [this] { Leave(); });
    game.battle.stagesStale.Connect([this] {
        // Other modes use piannow too, so it is taken as a relic number only while this page is
        // shown.
        if (page_.IsShown()) ShowRelic(game_.state.piannow);
    });
}

void RelicScreen::Open(int relic) {
    game_.state.zhandoutype = land_.kind;
    departure_.chuzhengMain.Hide();
    // Should the relic be closed, the last one stays in view, and its floors must not lead to another mode's number.
    if (shown_ > 0) game_.state.piannow = shown_;
    ShowRelic(relic);
    page_.Show();
}

// A closed relic shows its refusal and leaves piannow, shown_ and the floors as they were.
void RelicScreen::ShowRelic(int number) {
    const Relic* relic = ElementAt(land_.relics, number - 1);
    if (!relic) return;
    if (IsOpenToday(*relic, game_.state)) {
        game_.state.piannow = shown_ = number;
        plaque_.Show();
        relicName_.SetText(relic->name);
        lord_.Init(core::Wujiang::Figure(relic->lord), "onlyidle");
        floors_.SetSky(relic->sky);
        ShowFloors(FloorsCleared(*relic, game_.state));
    } else {
        game_.tips.Add(relic->refusal);
    }
    // Selecting by shown_ marks the relic in view, not the closed one that was asked for.
    page_.TabBar().Select(shown_ - 1);
}

// With 3 floors cleared, floors 1 to 4 open; a count past the last floor opens them all. The sum
// is made in 64 bits so that the largest int cannot overflow.
void RelicScreen::ShowFloors(int cleared) { floors_.OpenStops(std::int64_t{cleared} + 1); }

void RelicScreen::Leave() {
    page_.Hide();
    departure_.chuzhengMain.Show();
    departure_.UpdateDailyRewards();
}

Relics::Relics(core::Game& game, DepartureMenu& departure, GuanqiaDescManager& description)
    : game_(game),
      juexing(game, departure, description, kBeastShrines, core::BackStep::BeastShrines),
      jianghun(game, departure, description, kAncientLand, core::BackStep::AncientLand) {}

void Relics::Juexing() { juexing.Open(DefaultShrine(game_.state)); }

void Relics::Jianghun() { jianghun.Open(DefaultAncientRelic(game_.state)); }

void Relics::UpdateJianghunZhangjie() { jianghun.ShowFloors(game_.state.userziyuan->jianghunIndex); }

}  // namespace kw::campaigns
