/*
 * Holds the arena's screen and the sub-pages of its main panel, of which ShowSubPage leaves one
 * visible. OnClickJingji asks to enter, and only the "enterpvp" reply opens the screen, after
 * storing the player's record. Pages and entries added by other classes get actions wrapped in
 * UnlessMatching, so they are refused while a search runs.
 */
#include "social/arena/pvp_team_manager.h"

#include "core/channel/kw_game_manager.h"
#include "core/records/userzhudirank.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "social/arena/match_button.h"
#include "social/arena/standing_view.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

constexpr int kLeastLevel = 20, kLeastGenerals = 10;

}  // namespace

// The back action is made before matchorcancel is bound. That works because the action looks at
// the button only when it is tapped.
PvpTeamManager::PvpTeamManager(core::Game& game)
    : pvpteam(game.screens.kwgame.Add<ui::Panel>("pvpteam").RaisedWhenShown().Hidden()),
      main(pvpteam.Add<ui::Panel>("main")),
      game_(game),
      mainmain(main.Add<ui::Page>("mainmain", "竞技场", "BackSgmain", UnlessMatching([this] { HideScreen(); }))),
      standing_(mainmain.Top().Add<StandingView>(game.state)),
      entries_(mainmain.Body().Justify(ui::Align::Centre).Add<ui::Row>().Justify(ui::Align::Centre).Gap(44)),
      matchorcancel(mainmain.Footer().Add<MatchButton>("matchorcancel").Height(52)) {
    game.channel.OnReply("enterpvp", [this](const core::Reply& reply) {
        game_.state.uzdrk = std::make_shared<core::Userzhudirank>(reply.pstr);
        ShowScreen();
        UpdateMain();
    });
}

// Both conditions are checked before anything is sent: level 19, or 9 generals, gets a tip and no
// request.
void PvpTeamManager::OnClickJingji() {
    if (game_.state.userziyuan->lv < kLeastLevel) return game_.tips.Add("需要20级才能进入竞技场");
    if (std::ssize(game_.state.wujiangs) < kLeastGenerals) return game_.tips.Add("至少需要10个武将才能进入竞技场");
    game_.channel.SetAction2000("enterpvp");
}

void PvpTeamManager::ShowScreen() {
    game_.screens.kwmain.Hide();
    pvpteam.Show();
}

// Brings back the city's main panel, which ShowScreen has hidden.
void PvpTeamManager::HideScreen() {
    pvpteam.Hide();
    game_.screens.kwmain.Show();
}

void PvpTeamManager::UpdateMain() {
    ShowSubPage(mainmain);
    standing_.UpdateShow();
}

void PvpTeamManager::ShowSearch(std::string_view text) { standing_.ShowSearch(text); }

// The new page's back button returns to mainmain, not to the city.
ui::Page& PvpTeamManager::AddSubPage(std::string name, std::string_view title) {
    return main.Add<ui::Page>(std::move(name), title, "RankBack", UnlessMatching([this] { ShowSubPage(mainmain); }));
}

// Hides every other child of main, so whatever is added to that panel takes part in the switching.
void PvpTeamManager::ShowSubPage(ui::Page& page) {
    for (const auto& other : main.Children()) {
        if (other.get() != &page) other->Hide();
    }
    page.Show();
}

void PvpTeamManager::AddEntry(std::string name, std::string_view glyph, std::string_view caption, ui::Action action) {
    entries_.Add<ui::RoundButton>(std::move(name), glyph, UnlessMatching(std::move(action)))
        .Diameter(58)
        .Captioned(caption);
}

// The state is read at each tap and not when the action is wrapped, so one wrapper serves before,
// during and after a search. It captures this, so the manager must outlive the buttons.
ui::Action PvpTeamManager::UnlessMatching(ui::Action action) {
    return [this, action = std::move(action)] {
        if (matchorcancel.IsMatching()) return game_.tips.Add("匹配中无法进行此操作");
        action();
    };
}

}  // namespace kw::social
