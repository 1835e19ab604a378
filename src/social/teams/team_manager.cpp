/*
 * Runs the screen on which a team for a dungeon is found or built. The picker's choice decides
 * which buttons show; Match asks for a search, and the teammatching poll follows it until a team
 * comes or the search is cancelled. Building goes through a pop-up that also settles whether
 * strangers may join. Each way ends in Join, which stores the team and emits joined for the
 * waiting room. The pages are children of one panel, and ShowPage keeps one of them visible.
 */
#include "social/teams/team_manager.h"

#include "base/lookup.h"
#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/team.h"
#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/popup_guard.h"
#include "core/shell/screens.h"
#include "core/shell/signals.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/resource_bar.h"
#include "social/arena/match_button.h"
#include "social/teams/team_rules.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

constexpr int kLeastLevel = 10;
// The status of a teambuild reply whose team is not a co-op team.
constexpr int kBuiltStatus = 10;

void AddGrain(ui::Page& page, const core::KWManager& state) {
    auto& liangcao = page.Top().Add<core::PriceTag>("liangcao", "粮草", ui::kCaption).AsPill().Width(121);
    liangcao.At(ui::Anchor::TopRight, -ui::theme::kMargin, 10);
    // The amount is read anew each time the page is shown, not while it stays open.
    page.WhenShown([&] { liangcao.amount.SetText(core::GrainText(state)); });
}

}  // namespace

TeamManager::TeamManager(core::Game& game)
    : team(
          game.screens.kwgame.Add<ui::Panel>("team").Skin(ui::picture::Background("night")).RaisedWhenShown().Hidden()),
      game_(game),
      main(team.Add<ui::Page>("main", "组队副本", "TeamBackMain", [this] { TeamBackMain(); })),
      picker_(game, main),
      search_(main.Body().Add<ui::Row>().Height(26).Padding(ui::theme::kTight, 0)),
      matchl1(search_.Add<ui::Label>("matchl1", ui::kStrong).Accent().OneLine().Grow()),
      matchl2(search_.Add<ui::Label>("matchl2").Muted().OneLine()),
      buildBtn(
          main.Footer().Add<ui::Button>("buildBtn", "创建队伍", game.guard.Guarded([this] { OpenTeamBuildInTer(); }))),
      matchBtn(main.Footer().Add<MatchButton>("matchBtn", game.guard.Guarded([this] { Match(); }))),
      buildteamInter(team.Add<ui::Popup>("buildteamInter", "创建队伍")),
      buildteammap(buildteamInter.Body().Add<ui::Parchment>().Padding(24).Add<ui::Label>("buildteammap", ui::kHeading)),
      tmtype(buildteamInter.Body().Add<ui::Toggle>(
          "tmtype", "公开，其他玩家可以匹配加入", [](bool) {}, ui::Toggle::Style::Box)),
      ismatching(game, team, "teammatching", 1, core::Poll::Repeat::WhenArmed) {
    AddGrain(main, game.state);
    AddBuildChoice();
    main.Footer().MinHeight(56);
    matchBtn.Caption().Rename("matchorno");
    picker_.changed.Connect([this] { ShowButtons(); });
    main.EachFrame([this](float) {
        if (ismatching.IsArmed()) matchl1.SetText(WithDots("正在寻找队伍", ismatching));
    });
    game.battle.ReturnToTeam.Connect([this] {
        if (!team.IsShown()) return false;
        // The main page comes first because TeamBackMain can stop early and leave the screen open.
        ShowMain();
        TeamBackMain();
        return true;
    });

    game.channel.OnReply("teammatch", [this](const core::Reply& reply) { OnMatchReply(reply); });
    game.channel.OnReply("teammatching", [this](const core::Reply& reply) { OnQueue(reply); });
    game.channel.OnReply("teammatchcancel", [this](const core::Reply& reply) {
        OverMatching();
        // A team may have been found before the cancel arrived; the player then joins it after
        // all.
        if (!reply.pstr.empty()) Join(reply.pstr, false);
    });
    game.channel.OnReply("teambuild", [this](const core::Reply& reply) {
        // Other statuses are ignored, even with text in the reply.
        if (reply.pstr.empty() || !IsOneOf(reply.actionstatus, kBuiltStatus, kCoopStatus)) return;
        Join(reply.pstr, reply.actionstatus == kCoopStatus);
    });
}

void TeamManager::AddBuildChoice() {
    buildteammap.Accent().Centred();
    tmtype.SetChecked(true);
    buildteamInter.Footer().Add<ui::Button>("TeamBuildBack", "返回", [this] { ShowMain(); });
    buildteamInter.Footer().Add<ui::Button>("TeamBuild", "创建", [this] { TeamBuild(); }).Main();
}

void TeamManager::Team() {
    if (game_.state.userziyuan->lv < kLeastLevel) game_.tips.Add("达到10级才能组队");
    ShowScreen();
}

void TeamManager::ShowScreen() {
    game_.signals.teamScreenOpening.Emit();
    game_.screens.daoju.Hide();
    game_.screens.kwmain.Hide();
    team.Show();
    ShowMain();
    // A search left from an earlier visit ends here, with its texts and its poll.
    OverMatching();
    picker_.UpdateShowLeis();
}

void TeamManager::TeamBackMain() {
    if (game_.guard.IsFriendInterActive()) return;
    // During a search, going back only sends the cancel. The screen stays open until the player
    // goes back again after the reply has ended the search.
    if (matchBtn.IsMatching()) return Match();
    team.Hide();
    game_.screens.kwmain.Show();
    game_.state.currenTeam = nullptr;
}

ui::Page& TeamManager::AddPage(std::string name, std::string_view title, std::string backName, ui::Action onBack) {
    // The page becomes a direct child of the panel, as ShowPage needs.
    ui::Page& page =
        team.Add<ui::Page>(std::move(name), title, std::move(backName), game_.guard.Guarded(std::move(onBack)));
    page.Corner().Add<ui::RoundButton>("OpenChat", "聊", [this] { chatAsked.Emit(); });
    return page;
}

void TeamManager::ShowPage(ui::Node& page) {
    // Only direct children are compared. A node nested deeper would vanish, because its own parent
    // would be hidden.
    for (const auto& other : team.Children()) {
        if (other.get() != &page) other->Hide();
    }
    page.Show();
}

void TeamManager::ShowMain() { ShowPage(main); }

void TeamManager::ShowButtons() {
    const bool chosen = !picker_.Chosen().empty();
    buildBtn.SetShown(chosen);
    // During a search the button stays even with no dungeon chosen, as it is the way to cancel.
    matchBtn.SetShown(chosen || matchBtn.IsMatching());
}

void TeamManager::Match() {
    // One button starts and cancels; what it sends depends on whether a search is shown as
    // running.
    game_.channel.SetAction2000(matchBtn.IsMatching() ? "teammatchcancel" : "teammatch", DungeonArgument(game_.state));
}

void TeamManager::StartMatching() {
    // The search is marked as running only once the server has answered, not at the tap.
    ismatching.Arm();
    matchBtn.SetMatching(true);
    ShowButtons();
}

void TeamManager::OverMatching() {
    ismatching.Stop();
    matchl1.SetText("");
    matchl2.SetText("");
    matchBtn.SetMatching(false);
    ShowButtons();
}

void TeamManager::OnMatchReply(const core::Reply& reply) {
    // An empty reply means that the search goes on; text is the team that was found.
    reply.pstr.empty() ? StartMatching() : Join(reply.pstr, false);
}

void TeamManager::OnQueue(const core::Reply& reply) {
    // A poll that was under way when the search was cancelled must not start it again.
    if (reply.pstr.empty() && !matchBtn.IsMatching()) return;
    // A missing or unreadable place counts as 0 and leaves the last text standing. Places count
    // from 1, so "3" is shown as two people ahead.
    const int place = TryParseInt(reply.pstr2).value_or(0);
    if (place > 0) matchl2.SetText(fmt::format("前面还有{}人排队", place - 1));
    OnMatchReply(reply);
}

void TeamManager::OpenTeamBuildInTer() {
    buildteammap.SetText(picker_.Chosen());
    // It takes the main page's place, over the screen's own scenery.
    ShowPage(buildteamInter);
}

void TeamManager::TeamBuild() {
    // For the dungeon "jx2|3" this sends "jx2|3,open" or "jx2|3,close".
    game_.channel.SetAction2000("teambuild", DungeonArgument(game_.state) + (tmtype.Checked() ? ",open" : ",close"));
}

void TeamManager::Join(std::string_view teamText, bool coop) {
    // The team must be stored before joined is emitted, because the waiting room draws it at once.
    // The search is ended first too, so its poll doesn't go on behind the room.
    game_.state.currenTeam = std::make_shared<core::Team>(teamText, coop, game_.state);
    OverMatching();
    joined.Emit();
}

}  // namespace kw::social
