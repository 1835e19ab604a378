/*
 * Moves the player between the arena's main panel, the draft page, the fights and the battle
 * screen as the server's replies come in. A tap on the button sends "pvpmatch"; a queued reply
 * arms the poll, and "pvpmatching" replies then bring first the room's text and later its fights.
 * The store's currentPvpteam is the room that the draft and the series share, so it must be set
 * before the draft is drawn. OpenBp arms the poll again for the draft, and CloseBp stops it on
 * every way out.
 */
#include "social/arena/arena_room.h"

#include "base/lookup.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/pvpteam.h"
#include "core/records/userzhudirank.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/signals.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "social/arena/draft_panel.h"
#include "social/arena/fight_series.h"
#include "social/arena/match_button.h"
#include "social/arena/pvp_team_manager.h"
#include "social/friends/invitation_popup.h"
#include "ui/widgets/page.h"

namespace kw::social {
namespace {

// Statuses of "pvpmatch", of "pvpmatching" and of "guanzhan".
constexpr int kQueued = 0;
constexpr int kSearching = 1, kSearchOver = 2, kBattleNow = 111;
constexpr int kStillDrafting = 1, kFighting = 2;

}  // namespace

ArenaRoom::ArenaRoom(core::Game& game, PvpTeamManager& screen, DraftPanel& draft, FightSeries& series,
                     ui::Node& friendInter)
    : game_(game),
      screen_(screen),
      draft_(draft),
      series_(series),
      friendInter(friendInter),
      ismatching(game, screen.pvpteam, "pvpmatching", 1, core::Poll::Repeat::WhenArmed) {
    screen.matchorcancel.OnTap([this] { MatchOrCancel(); });
    screen.main.EachFrame([this](float) {
        screen_.ShowSearch(ismatching.IsStopped() ? "" : WithDots("正在匹配旗鼓相当的对手", ismatching));
    });
    // A room that led straight into a battle ends with it; else later battles would count as the room's.
    game.screens.zhandou.WhenHidden([this] {
        if (!screen_.pvpteam.IsSwitchedOn()) game_.state.currentPvpteam = nullptr;
    });
    draft.spectatorLeft.Connect([this] { BigBack(); });
    // If the team screen opens over a room, the room is left as if the player had gone back to the
    // city; with the arena already off, nothing is touched.
    game.signals.teamScreenOpening.Connect([this] {
        if (screen_.pvpteam.IsSwitchedOn()) BigBack();
    });

    core::KWGameManager& channel = game.channel;
    channel.OnReply({"pvpmatch", "pvpmatch2"}, [this](const core::Reply& reply) { OnMatch(reply); });
    channel.OnReply("pvpmatching", [this](const core::Reply& reply) { OnMatching(reply); });
    channel.OnReply("guanzhan", [this](const core::Reply& reply) { OnWatch(reply); });
    channel.OnReply("pvpquit", [this](const core::Reply&) { BigBack(); });
    channel.OnReply("pvpmatchcancel", [this](const core::Reply& reply) {
        screen_.matchorcancel.SetMatching(false);
        // With status 1 a room was made meanwhile, and the poll must still fetch it.
        if (reply.actionstatus != 1) ismatching.Stop();
    });
    channel.OnReply("agreezhandouinvite", [this](const core::Reply& reply) {
        if (reply.actionstatus == kDuelAccepted) Enter(reply.pstr);
    });
    // The new record goes into the store before Back redraws the main panel, because the standing
    // view there is built on that store.
    channel.OnReply("getzhudirank", [this](const core::Reply& reply) {
        game_.state.uzdrk = std::make_shared<core::Userzhudirank>(reply.pstr);
        Back();
    });
    // That word is the only way off the page of results.
    channel.OnFailure("getzhudirank", [this] { Back(); });
}

// The button's state picks the word. A tap does not change that state: it switches when a reply
// comes or a page opens or closes.
void ArenaRoom::MatchOrCancel() {
    game_.channel.SetAction2000(screen_.matchorcancel.IsMatching() ? "pvpmatchcancel" : "pvpmatch");
}

// Status 0 puts the player in the queue and starts the poll. With 1 or 2 no search begins and the
// server's text is shown instead, as a big tip for "pvpmatch2"; other statuses do nothing.
void ArenaRoom::OnMatch(const core::Reply& reply) {
    if (reply.actionstatus == kQueued) {
        screen_.matchorcancel.SetMatching(true);
        ismatching.Arm();
    } else if (IsOneOf(reply.actionstatus, 1, 2)) {
        reply.testpa == "pvpmatch2" ? game_.tips.OpenBigTip(reply.pstr) : game_.tips.Add(reply.pstr);
    }
}

// The order of the checks matters. Status 111 is tested first, so a battle opens even with the
// arena switched off. A room's text then outweighs the status; only without one does the status
// decide, so 1 keeps the poll armed while 0 or 2 disarms it.
void ArenaRoom::OnMatching(const core::Reply& reply) {
    if (reply.actionstatus == kBattleNow) return OpenLiveBattle(reply);
    // A reply that comes after the player has left must not bring the room back.
    if (!screen_.pvpteam.IsSwitchedOn()) return ismatching.Stop();
    if (!reply.pstr.empty()) return FollowRoom(reply);
    ismatching.SetArmed(reply.actionstatus == kSearching);
    if (reply.actionstatus == kSearchOver) game_.state.currentPvpteam = nullptr;
}

// Called for each poll that brings a room. While the main panel is on, the draft is not open yet,
// so the first text opens it and hides that panel; later texts therefore reach the redraw below.
void ArenaRoom::FollowRoom(const core::Reply& reply) {
    const auto room = std::make_shared<core::Pvpteam>(reply.pstr);
    game_.state.currentPvpteam = room;
    if (room->teamstatus == "over") return BigBack();
    if (screen_.main.IsSwitchedOn()) return OpenBp();
    if (!draft_.banpickInter.IsSwitchedOn()) return ismatching.Stop();

    draft_.UpdateShowBp();
    // Without fights the draft is still going on, so the poll is armed for another round.
    if (reply.pstr2.empty()) return ismatching.Arm();
    room->GetAllActions(reply.pstr2);
    room->GetAllInits(reply.pstr3);
    // Start throws on malformed fights before it changes anything. The draft is hidden only
    // afterwards, so it stays on the page in that case.
    series_.Start(*room);
    draft_.banpickInter.Hide();
    ismatching.Stop();
}

// Friends' panel closes only for the two statuses that lead somewhere; with any other it stays
// open.
void ArenaRoom::OnWatch(const core::Reply& reply) {
    if (reply.actionstatus == kStillDrafting) {
        Enter(reply.pstr);
    } else if (reply.actionstatus == kFighting) {
        game_.state.currentPvpteam = std::make_shared<core::Pvpteam>(reply.pstr);
        OpenLiveBattle(reply);
    } else {
        return;
    }
    friendInter.Hide();
}

// CloseBp leaves the main panel on for the next visit. Switching the arena off here is also what
// lets the handler on zhandou clear the room when the battle screen closes.
void ArenaRoom::OpenLiveBattle(const core::Reply& reply) {
    CloseBp();
    screen_.HideScreen();
    game_.screens.kwgame.Hide();
    game_.screens.OpenZhandou(reply.pstr2, reply.pstr3);
}

// The room is stored first, since OpenBp draws the draft from the store.
void ArenaRoom::Enter(std::string_view roomText) {
    game_.state.currentPvpteam = std::make_shared<core::Pvpteam>(roomText);
    screen_.ShowScreen();
    OpenBp();
}

void ArenaRoom::OpenBp() {
    screen_.matchorcancel.SetMatching(false);
    screen_.main.Hide();
    series_.Close();
    draft_.banpickInter.Show();
    draft_.InitBANPICK();
    ismatching.Arm();
}

void ArenaRoom::CloseBp() {
    ismatching.Stop();
    screen_.matchorcancel.SetMatching(false);
    series_.Close();
    draft_.banpickInter.Hide();
    screen_.main.Show();
}

// Unlike BigBack, this keeps the arena's screen open.
void ArenaRoom::Back() {
    CloseBp();
    game_.state.currentPvpteam = nullptr;
    screen_.UpdateMain();
}

void ArenaRoom::BigBack() {
    CloseBp();
    game_.state.currentPvpteam = nullptr;
    screen_.HideScreen();
}

}  // namespace kw::social
