/*
 * Runs a team's waiting room, from joining until the choice of generals. Commands go out through
 * the channel; a reply with a team replaces the state's current team, and UpdateShowTeamWait
 * redraws the room from it. Meanwhile a poll of teamwaiting follows what the others do. The start
 * reaches the leader by the reply to his own teamstart, and the others by the poll. The swap and
 * leader commands both act on the chosen place, chooseIndex.
 */
#include "social/teams/member_panel.h"

#include "base/lookup.h"
#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/message.h"
#include "core/records/team.h"
#include "core/shell/game.h"
#include "core/shell/popup_guard.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "social/friends/invitation_popup.h"
#include "social/teams/general_choice.h"
#include "social/teams/team_click.h"
#include "social/teams/team_manager.h"
#include "social/teams/team_rules.h"
#include "social/teams/team_widgets.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

constexpr PhaseClock::Phase kWaiting{120, "minutes", "secondes"};
// The status of a teamstart reply that brings no team because fewer than two members are there.
constexpr int kTooFewMembers = 10;

}  // namespace

MemberPanel::MemberPanel(core::Game& game, TeamManager& screen, GeneralChoice& choice)
    : game_(game),
      screen_(screen),
      choice_(choice),
      teamInter(screen.AddPage("teamInter", "队伍", "Quit", [this] { game_.channel.SetAction2000("teamquit"); })),
      field_(teamInter.Top().Grow().Add<ui::Stack>().Grow().Skin(ui::picture::Battlefield("dusk")).Clipped()),
      teamclicks(field_.Add<ui::Group<TeamClick>>("teamclicks").AsRow().At(ui::Anchor::Bottom, 0, -48)),
      banner_(field_.Add<ui::Plate>().Fretted().Width(260).At(ui::Anchor::Top, 0, 28)),
      teaminterMapl(banner_.Add<ui::Label>("teaminterMapl", ui::kTitle).Accent().Centred().OneLine()),
      facts_(banner_.Add<ui::Row>().Justify(ui::Align::Centre).Gap(ui::theme::kWide)),
      teamType(facts_.Add<ui::Label>("teamType").Muted()),
      actions_(teamInter.Body().Grow(0).Add<ui::Row>().Even()),
      swteamleader(
          actions_.Add<ui::Button>("swteamleader", "转让队长", game.guard.Guarded([this] { LeaderChange(); }))),
      zborstart(teamInter.Footer().Add<ui::Button>("zborstart", "准备").Main().Height(52)),
      invites_(game, teamInter),
      iswaiting(game, teamInter, "teamwaiting", 1, core::Poll::Repeat::WhenArmed) {
    field_.Add<ui::Divider>().Dock(ui::Anchor::Bottom);
    facts_.Add<PhaseClock>(game.state, kWaiting);
    actions_.Add<ui::Button>("OnClickInvite", "邀请好友", game.guard.Guarded([this] { invites_.OnClickInvite(); }));
    // The role is looked up at the tap, so the button sends the right command even after the
    // leader has changed.
    zborstart.OnTap(game.guard.Guarded(
        [this] { game_.channel.SetAction2000(LeadsTeam(game_.state) ? "teamstart" : "teamzhunbei"); }));
    AddPlaces();
    screen.joined.Connect([this] { OpenTeamInter(); });
    ConnectReplies();
}

void MemberPanel::AddPlaces() {
    // Places are appended in slot order, because a row's index is used as the slot in the team's
    // lists.
    for (int slot = 0; slot < core::Team::kSlots; ++slot) {
        TeamClick& place = teamclicks.Append(game_.guard.Guarded([this, slot] { Jiaohuan(slot); }));
        place.OnTap(game_.guard.Guarded([this, slot, &place] {
            // A second tap on the chosen place clears the choice, and a free place can't be
            // chosen.
            if (!place.IsFree()) Choose(slot == chooseIndex ? -1 : slot);
        }));
    }
}

void MemberPanel::ConnectReplies() {
    core::KWGameManager& channel = game_.channel;
    channel.OnReply("teamwaiting", [this](const core::Reply& reply) { OnWaiting(reply); });
    channel.OnReply("teamstart", [this](const core::Reply& reply) { OnStart(reply); });
    channel.OnReply("agreezhandouinvite", [this](const core::Reply& reply) { OnInvitationAccepted(reply); });
    channel.OnReply({"teamleaderchange", "teamzhunbei"}, [this](const core::Reply& reply) {
        if (TakeTeam(game_.state, reply)) UpdateShowTeamWait();
    });
    channel.OnReply("teamposchange", [this](const core::Reply& reply) {
        // The new team is stored in either case, but the room is redrawn only while the team still
        // waits.
        if (TakeTeam(game_.state, reply) && game_.state.currenTeam->teamstatus == "wait") UpdateShowTeamWait();
    });
    channel.OnReply("teamquit", [this](const core::Reply& reply) {
        if (reply.pstr.empty()) TeamInterBackMain();
    });
}

// Needs a current team, which UpdateShowTeamWait reads without a check; Join and
// OnInvitationAccepted set it beforehand. The invitation pop-up and the chosen place may be left
// from an earlier team, so both are cleared.
void MemberPanel::OpenTeamInter() {
    screen_.ShowPage(teamInter);
    invites_.InviteCancel();
    Choose(-1);
    UpdateShowTeamWait();
    iswaiting.Arm();
}

void MemberPanel::TeamInterBackMain() {
    iswaiting.Stop();
    // If another page has taken the room's place, that page stays.
    if (teamInter.IsSwitchedOn()) screen_.ShowMain();
}

void MemberPanel::UpdateShowTeamWait() {
    const core::Team& team = *game_.state.currenTeam;
    teamType.SetText(team.teamtype == "open" ? "公开" : "不公开");
    zborstart.SetCaption(LeadsTeam(game_.state) ? "开始" : "准备");
    teaminterMapl.SetText(team.GetMapname());
    for (int slot = 0; slot < core::Team::kSlots; ++slot) teamclicks.Rows()[slot]->UpdateShow(team, slot);
}

void MemberPanel::OnWaiting(const core::Reply& reply) {
    // A reply that comes after the room has closed says nothing new.
    if (!teamInter.IsSwitchedOn()) return iswaiting.Stop();
    if (!TakeTeam(game_.state, reply)) return TeamInterBackMain();
    const bool waiting = game_.state.currenTeam->teamstatus == "wait";
    // Any status but "wait" ends the polling.
    iswaiting.SetArmed(waiting);
    if (waiting) return UpdateShowTeamWait();
    // The leader is left out because OnStart opens the page for him.
    if (!LeadsTeam(game_.state)) choice_.OpenForPhase();
}

void MemberPanel::OnStart(const core::Reply& reply) {
    if (TakeTeam(game_.state, reply)) {
        if (LeadsTeam(game_.state)) choice_.OpenForPhase();
    } else if (reply.actionstatus == kTooFewMembers) {
        game_.tips.Add("至少2人才能开始");
    }
}

void MemberPanel::OnInvitationAccepted(const core::Reply& reply) {
    if (reply.actionstatus == kDuelAccepted) return;
    // Without a team in pstr2, pstr holds the text to show as a tip.
    if (reply.pstr2.empty()) return game_.tips.Add(reply.pstr);
    auto team = std::make_shared<core::Team>(reply.pstr2, false, game_.state);
    core::Screens& screens = game_.screens;
    for (ui::Node* left : {&screens.chuzhan, &screens.mywujiangs, &screens.zhandouresult, &screens.zhandoumap})
        left->Hide();
    screens.kwgame.Show();
    // This brings up the main page first; OpenTeamInter then puts the room in its place.
    screen_.ShowScreen();
    game_.state.currenTeam = std::move(team);
    OpenTeamInter();
}

void MemberPanel::Choose(int slot) {
    chooseIndex = slot;
    const core::KWManager& state = game_.state;
    // Only the leader gets commands. If he sits in slot 0 and chooses slot 2, slots 0 and 1 show
    // the swap button and he can hand over the lead. If he chooses his own slot 0, the swap
    // buttons are on 1 and 2 and the hand-over is hidden.
    const bool commands = slot >= 0 && LeadsTeam(state);
    for (int each = 0; TeamClick * place : teamclicks.Rows()) {
        place->SetChosen(each == slot);
        place->jh.SetShown(commands && each != slot);
        ++each;
    }
    // LeadsTeam has found a current team whenever commands is true, so the pointer is read only
    // then.
    swteamleader.SetShown(commands && state.currenTeam->GetwjPos(state.id) != slot);
}

void MemberPanel::Jiaohuan(int slot) {
    // With slot 0 chosen, the button on slot 2 sends "0,2". The choice is dropped once the command
    // is sent, since the slot may soon hold another member.
    if (game_.channel.SetAction2000("teamposchange", fmt::format("{},{}", chooseIndex, slot))) Choose(-1);
}

void MemberPanel::LeaderChange() {
    const auto team = game_.state.currenTeam;
    // No team, or a place without a member, gives an empty id and ends in the tip below.
    const std::string member = team ? ElementOr(team->teammateUids, chooseIndex) : "";
    if (member.empty()) return game_.tips.Add("选择一个目标");
    if (member == game_.state.id) return game_.tips.Add("已经是队长");
    if (game_.channel.SetAction2000("teamleaderchange", member)) Choose(-1);
}

void MemberPanel::ShowDiaTeamInter(const core::Message& m) {
    if (!teamInter.IsShown() || !game_.state.currenTeam) return;
    TeamClick* place = ElementOr(teamclicks.Rows(), game_.state.currenTeam->GetwjPos(m.fromUserId));
    // A message whose sender has no place here is dropped.
    if (place) place->diaframe.ShowDia(m.content);
}

}  // namespace kw::social
