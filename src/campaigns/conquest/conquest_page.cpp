/*
 * Builds the page that holds the conquest map, with a bar under its title for the season's clock
 * and two buttons. The widgets are added in the order of the members, which is also their order in
 * the bar. The page hides itself when the team screen is about to open.
 */
#include "campaigns/conquest/conquest_page.h"

#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/signals.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

ui::Label& AddClock(ui::Row& bar) {
    bar.Add<ui::Label>("caption", "本期剩余", ui::kCaption).Muted();
    // Takes up the spare width, which pushes the buttons added after it to the end of the bar.
    return bar.Add<ui::Label>("shangluoshengyushijian").Accent().OneLine().Grow();
}

}  // namespace

ConquestPage::ConquestPage(core::Game& game)
    : taofa(game.screens.kwgame.Add<ui::Page>("taofa", "上洛", "CloseTaofa", ui::Action())),
      seasonBar(taofa.Top().Add<ui::Row>("seasonBar").Padding(ui::theme::kMargin, 0)),
      shangluoshengyushijian(AddClock(seasonBar)),
      meritButton(seasonBar.Add<ui::Button>("OnClickShangluoZhangong", "战功").Compact()),
      treasureButton(seasonBar.Add<ui::Button>("OnClickShangluojiangli", "宝藏").Compact()) {
    // The handler keeps `this`, so the page must stay at its address while the signal can fire.
    game.signals.teamScreenOpening.Connect([this] { taofa.Hide(); });
}

}  // namespace kw::campaigns
