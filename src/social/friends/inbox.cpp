/*
 * Takes in server messages through a queue and works it off from the frame callback. Stored kinds
 * go into userfriends, are announced, and are then passed on through the stored signal, in that
 * order, so listeners find the message in the records. The other kinds are notices that change the
 * friend records or pass on an invitation.
 */
#include "social/friends/inbox.h"

#include "base/log.h"
#include "base/lookup.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/user_friends.h"
#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/signals.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "social/friends/chat_rules.h"
#include "ui/widgets/boxes.h"

namespace kw::social {
namespace {

constexpr float kPollSeconds = 3;
// A kind missing from this list goes to ApplyNotice, which ignores those it does not know, so a
// new chat kind must be added here to be kept.
constexpr std::string_view kStoredKinds[] = {"tofriend",   "tolianmeng", "toteam",    "toworld",
                                             "toworldold", "addfriend",  "fromsystem"};

}  // namespace

Inbox::Inbox(core::Game& game)
    : game_(game), islistening(game, game.screens.popups, "listeningmsg", kPollSeconds, core::Poll::Repeat::WhenArmed) {
    game.screens.popups.EachFrame([this](float) { NewMessageHand(); });
    game.signals.messagePolling.Connect([this](bool on) { islistening.SetArmed(on); });
    game.channel.OnReply("listeningmsg", [this](const core::Reply& reply) {
        if (!reply.pstrmsg.empty()) Receive(reply.pstrmsg);
        // Armed again after an empty reply too, otherwise the polling would end at the first quiet
        // moment.
        islistening.Arm();
    });
}

void Inbox::Receive(std::string_view messages) {
    for (const std::string_view text : Fields(messages, '_')) {
        // Each message is read in an attempt of its own, so that one unreadable text does not cost
        // the rest of the batch.
        Attempt("Reading a message", [&] { Enqueue(std::make_shared<core::Message>(text, game_.state)); });
    }
}

void Inbox::NewMessageHand() {
    if (newmessage.empty()) return;
    // The message leaves the queue before it is handled, so one whose handling fails is not met
    // again in the next frame.
    const std::shared_ptr<core::Message> message = std::move(newmessage.front());
    newmessage.pop_front();
    if (!IsIn(message->messageType, kStoredKinds)) return ApplyNotice(*message);
    game_.state.userfriends->AddMessage(message);
    Announce(*message);
    stored.Emit(*message);
}

void Inbox::ApplyNotice(const core::Message& notice) {
    core::UserFriends& lists = *game_.state.userfriends;
    const std::string& kind = notice.messageType;
    // Null when the sender is not a friend. Login and disconnection notices from such a player
    // then match no branch and change nothing.
    const auto sender = lists.GetFriendByUid(notice.fromUserId);
    if (kind == "teaminvite") {
        invited.Emit(notice);
    } else if (kind == "friendlogin" && sender) {
        game_.tips.Add(fmt::format("您的好友{}上线了", sender->friendName));
        sender->lastLoginTime = game_.state.DeviceTime();
    } else if (kind == "frienddiconnected" && sender) {
        sender->lastDisconnectedTime = game_.state.DeviceTime();
    } else if (kind == "agreeaddfriend") {
        lists.friends.push_back(std::make_shared<core::Friend>(notice, game_.state));
    } else if (kind == "removefriend") {
        lists.RemoveFriend(notice.fromUserId);
    }
}

void Inbox::Announce(const core::Message& message) {
    const std::string& kind = message.messageType;
    const bool inCity = game_.screens.kwgame.IsShown();
    // Chat gives way while a system tip is waiting, so a busy channel cannot pile up tips.
    // Messages of kind "fromsystem" do not pass through here and are always added.
    const auto relay = [&](std::string_view colourCode) {
        if (!game_.tips.HasWaitingSys()) game_.tips.AddSys(message.fromUserName + ":" + message.content, colourCode);
    };
    if (kind == "fromsystem") game_.tips.AddSys(message.content, "red");
    if (kind == "toworld" && !SharesReport(message)) relay("w");
    if (kind == "tolianmeng") relay("yellow");
    if (kind == "tofriend" && inCity) game_.signals.friendsBadgeStale.Emit();
    if (kind == "toteam" && !inCity && game_.state.currenTeam && game_.screens.zhandou.IsShown()) {
        game_.battle.ShowDia(message);
    }
}

}  // namespace kw::social
