/*
 * Runs the team's choice of generals, from the first page to the battles of a coop run. Taps send
 * requests, and the replies change the page: Refresh takes the new team into the game state and
 * redraws from it. Meanwhile ischoosing asks how the team stands, and is armed again after a good
 * answer, until a map or battle starts or the pages are left. After a coop battle OnCoopBattleOver
 * decides whether to wait, fight on, choose again or go back.
 */
#include "social/teams/general_choice.h"

#include "core/channel/kw_game_manager.h"
#include "core/records/team.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "generals/list/general_list.h"
#include "social/teams/team_manager.h"
#include "social/teams/team_rules.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

constexpr ChoicePage::Form kNormalPage{"choosewj", "choosewjGrid", {60, "cmini", "csec"}};
constexpr ChoicePage::Form kCoopPage{"xielichoosewj", "xielichoosewjgrid", {180, "xlcmini", "xlcsec"}};

// Values of teamstatus. UpdateShowXieliChooseWj treats whatever is neither pool nor duel as the
// joint battle.
constexpr std::string_view kNormalPhase = "choosewj", kPoolPhase = "xielichoosewj", kDuelPhase = "xielichoosewj3";

// Statuses of "teamchoosing".
constexpr int kMapStarts = 3, kBattleStarts = 4;
// Statuses of "xielizhandouover".
enum CoopStep { kRunOver, kNextBattle, kOthersFighting, kChooseJoint, kBackToMain, kChooseDuel };

ui::Node& AddWaitingScreen(ui::Node& layer) {
    ui::Panel& screen = layer.Add<ui::Panel>("xieliwaitinter").Skin(ui::picture::Background("night")).Opaque().Hidden();
    ui::Plate& plate = screen.Add<ui::Plate>().Fretted().Width(280).Padding(24);
    plate.Add<ui::Sprite>("icon", "icon/swords").Size(56);
    plate.Add<ui::Label>("caption", "队友仍在激战，请稍候", ui::kStrong).Accent().Centred();
    return screen;
}

}  // namespace

GeneralChoice::GeneralChoice(core::Game& game, TeamManager& screen)
    : game_(game),
      screen_(screen),
      choosewj(game, screen, kNormalPage, [this](auto general) { OnCard(std::move(general)); }),
      xielichoosewj(game, screen, kCoopPage, [this](auto general) { OnCard(std::move(general)); }),
      xieliwaitinter(AddWaitingScreen(game.screens.pages)),
      ischoosing(game, screen.team, "teamchoosing", 1, core::Poll::Repeat::WhenArmed) {
    ConnectReplies();
}

void GeneralChoice::ConnectReplies() {
    core::KWGameManager& channel = game_.channel;
    channel.OnReply("teamchoosing", [this](const core::Reply& reply) { OnChoosing(reply); });
    channel.OnReply("teamchoosesure", [this](const core::Reply& reply) { Refresh(reply); });
    // One handler serves both requests, and testpa tells them apart: the general becomes selected
    // after teamchoose and free after teamchoosecancel. Both grids are refreshed, since either
    // page may have sent the request.
    channel.OnReply({"teamchoose", "teamchoosecancel"}, [this](const core::Reply& reply) {
        if (!Refresh(reply) || !currentmwjp) return;
        currentmwjp->isSelect = reply.testpa == "teamchoose";
        choosewj.grid.Refresh();
        xielichoosewj.grid.Refresh();
    });
    channel.OnReply("teamchoosequit", [this](const core::Reply&) {
        game_.screens.zhandoumap.Hide();
        game_.screens.zhandou.Hide();
        game_.screens.kwgame.Show();
        ChooseWjBackMain();
    });
    channel.OnReply("xielizhandouover", [this](const core::Reply& reply) { OnCoopBattleOver(reply); });
    // The battle screen has gone by then, and would leave nothing to see.
    channel.OnFailure("xielizhandouover", [this] { EndCoopRun(); });
}

// Does nothing in the later phases, which OnCoopBattleOver opens. The page is shown before the
// poll is armed, because OnChoosing stops polling when neither page is switched on.
void GeneralChoice::OpenForPhase() {
    const std::string& phase = game_.state.currenTeam->teamstatus;
    if (!IsOneOf(phase, kNormalPhase, kPoolPhase)) return;
    ChoicePage& choice = phase == kPoolPhase ? xielichoosewj : choosewj;
    screen_.ShowPage(choice.page);
    generals::WujiangListSort(game_.state.wujiangs);
    choice.grid.JiazaiWujiangsStart(game_.state.wujiangs);
    // The grid now holds the player's full list, so InitXieli2ChooseWj must not take it for an
    // earlier pool.
    oldids.clear();
    phase == kPoolPhase ? UpdateShowXieliChooseWj() : UpdateShowChooseWj();
    ischoosing.Arm();
}

void GeneralChoice::ShowDiaChooseWj(const core::Message& m) {
    choosewj.ShowDia(m);
    xielichoosewj.ShowDia(m);
}

void GeneralChoice::UpdateShowChooseWj() {
    const core::Team& team = *game_.state.currenTeam;
    // Places keeps only a view of the caption, so the name is held in a local that outlives the
    // call.
    const std::string dungeon = team.GetMapname();
    choosewj.UpdateShow({"teamchuzhanlist", dungeon, team.wjnames, team.wjuid});
}

void GeneralChoice::UpdateShowXieliChooseWj() {
    const core::Team& team = *game_.state.currenTeam;
    if (team.teamstatus == kPoolPhase) {
        const char* pool = team.GetPlayernum() == 2 ? "xieli2player" : "xieli3player";
        xielichoosewj.UpdateShow({pool, "协力战：凑齐出战武将", team.wjnames, team.wjuid});
    } else if (team.teamstatus == kDuelPhase) {
        xielichoosewj.UpdateShow({"xielidantiaochoose", "单挑：推举一员大将", {&team.swjnames, 1}, {&team.swjuid, 1}});
    } else {
        xielichoosewj.UpdateShow({"xielihezhanchoose", "合战：选出六员武将", team.cwjnames, team.cwjuid});
    }
}

// If no team can be taken from the reply, the pages stay as they are and the caller decides what
// follows.
bool GeneralChoice::Refresh(const core::Reply& reply) {
    if (!TakeTeam(game_.state, reply)) return false;
    reply.actionstatus == kCoopStatus ? UpdateShowXieliChooseWj() : UpdateShowChooseWj();
    return true;
}

void GeneralChoice::OnCard(std::shared_ptr<core::Wujiang> general) {
    // A tap during a request is dropped, so that currentmwjp still points to the general whose
    // reply is awaited.
    if (game_.channel.isSending) return;
    currentmwjp = std::move(general);
    game_.channel.SetAction2000(currentmwjp->isSelect ? "teamchoosecancel" : "teamchoose", currentmwjp->id);
}

// The order of the tests matters: a start counts even when neither page is on, closed pages end
// the polling without a redraw, and only then is the team read. A reply without a usable team
// leads back to the main page.
void GeneralChoice::OnChoosing(const core::Reply& reply) {
    if (IsOneOf(reply.actionstatus, kMapStarts, kBattleStarts)) {
        ischoosing.Stop();
        game_.screens.kwgame.Hide();
        reply.actionstatus == kMapStarts ? game_.screens.OpenMap() : game_.screens.OpenZhandou(reply.pstr, reply.pstr2);
    } else if (!choosewj.page.IsSwitchedOn() && !xielichoosewj.page.IsSwitchedOn()) {
        ischoosing.Stop();
    } else if (Refresh(reply)) {
        ischoosing.Arm();
    } else {
        ChooseWjBackMain();
    }
}

void GeneralChoice::ChooseWjBackMain() {
    ischoosing.Stop();
    screen_.ShowMain();
}

void GeneralChoice::OnCoopBattleOver(const core::Reply& reply) {
    switch (reply.actionstatus) {
        case kNextBattle: xieliwaitinter.Hide(); return game_.screens.OpenZhandou(reply.pstr, reply.pstr2);
        case kOthersFighting:
            // The question is asked again, and holds the gate until its own answer.
            game_.channel.ReleaseGate();
            game_.channel.SetAction2000("xielizhandouover");
            return xieliwaitinter.Show();
        case kChooseJoint:
        case kChooseDuel:
            // The new team must be in place first, as InitXieli2ChooseWj reads its ids and its
            // phase.
            game_.state.currenTeam = std::make_shared<core::Team>(reply.pstr, true, game_.state);
            xieliwaitinter.Hide();
            game_.screens.kwgame.Show();
            screen_.ShowPage(xielichoosewj.page);
            InitXieli2ChooseWj();
            return ischoosing.Arm();
        case kRunOver:
        case kBackToMain: return EndCoopRun();
        default:
            // Another status ends the run only if neither the main screen nor a battle is shown;
            // otherwise the player still has a screen to go on with.
            if (!game_.screens.kwgame.IsShown() && !game_.screens.zhandou.IsShown()) EndCoopRun();
    }
}

void GeneralChoice::InitXieli2ChooseWj() {
    std::vector<std::string> ids = game_.state.currenTeam->wjids;
    std::erase(ids, "");
    // Order does not count: ids 3, 7 after 7, 3 leave the grid alone, so the joint choice and the
    // duel can share one filling.
    if (!std::ranges::is_permutation(ids, oldids)) {
        // A copy, so that the game state keeps the generals left out of the pool.
        generals::GeneralRecords pooled = game_.state.wujiangs;
        std::erase_if(pooled, [&](const auto& general) { return !IsIn(general->id, ids); });
        generals::WujiangListSort(pooled);
        xielichoosewj.grid.JiazaiWujiangsStart(std::move(pooled));
    }
    oldids = std::move(ids);
    UpdateShowXieliChooseWj();
}

// Shared by a finished run and a failed request, so it hides the waiting screen whether or not it
// was shown.
void GeneralChoice::EndCoopRun() {
    xieliwaitinter.Hide();
    game_.screens.kwgame.Show();
    ChooseWjBackMain();
}

}  // namespace kw::social
