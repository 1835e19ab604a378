/*
 * Draws three player lists and a private conversation from the shared userfriends records.
 * currentFriend ties the two halves together: a picked row or TalkTo sets it, Init chooses the tab
 * from the list he is in, and UpdateShowChatMsg shows the messages exchanged with him. Server
 * replies and newly stored messages lead back to the same drawing methods, so the records must be
 * changed before those methods run. While the chat page is hidden, stored messages and list
 * changes are not drawn, because opening the screen rebuilds it through Init.
 */
#include "social/friends/friends_manager.h"

#include <unordered_set>

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/user_friends.h"
#include "core/shell/game.h"
#include "core/shell/popup_guard.h"
#include "core/shell/screens.h"
#include "core/shell/signals.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/state/player_text.h"
#include "social/friends/chat_list.h"
#include "social/friends/friend_rows.h"
#include "social/friends/inbox.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

// Both the request that the poll sends and the word under which its reply is handled.
constexpr const char* kWatchWord = "updatefriendpvpguanzhaning";
constexpr float kWatchSeconds = 5;
constexpr float kListHeight = 244;
/// No player has this id, so its conversation is empty.
constexpr std::string_view kNobody = "0";

// Called from the constructor's initialiser list, so that the divider lands between the player
// list and the conversation without being a member.
ui::Label& AddConversationTitle(ui::Column& page) {
    page.Add<ui::Divider>();
    return page.Add<ui::Label>("chatname").Accent().Bold().Centred().OneLine().Height(22);
}

}  // namespace

// Members are initialised in the order the header declares them, and later widgets are built
// inside earlier ones. chat must therefore stay declared before the caption, the grids, the send
// line and the poll.
FriendsManager::FriendsManager(core::Game& game, ui::Node& layer, Inbox& inbox, SendGap& sendGap)
    : friendInter(layer.Add<ui::Popup>("friendInter", "好友", "Fanhui", [this] { Fanhui(); })),
      tabs(friendInter.Body().Add<ui::Tabs>("tabs")),
      chat(friendInter.Body().Add<ui::Column>("chat").Grow().Gap(ui::theme::kTight)),
      add(friendInter.Body().Add<ui::Column>("add").Grow().Hidden()),
      game_(game),
      lasttoFTsend(sendGap),
      caption_(chat.Add<ui::Label>("listcaption", ui::kCaption).Muted()),
      friendGrid(chat.Add<core::RecyclingGrid<FriendlistPref>>("friendGrid", 1, float{FriendlistPref::kHeight}, game)),
      chatname(AddConversationTitle(chat)),
      msgGrid(chat.Add<ChatList>("msgGrid", game)),
      sendGroup(chat.Add<ui::Row>("sendGroup")),
      msgInput(AddSendLine(sendGroup, "msgInput", "SendmessageToFriend", [this] { SendmessageToFriend(); })),
      watchPoll_(game, chat, kWatchWord, kWatchSeconds, core::Poll::Repeat::Always) {
    game.guard.Watch(friendInter.Wide().WindowHeight(760));
    tabs.AddTab("OnClickFriendList", "好友", [this] { ShowTab(kFriends); });
    tabs.AddTab("OnClickBlackList", "黑名单", [this] { ShowTab(kBlackList); });
    tabs.AddTab("OnClickzuijinList", "最近", [this] { ShowTab(kRecent); });
    friendGrid.LineGap(ui::theme::kTight).WhenEmpty("这里还没有人").Grow(0).Height(kListHeight);
    friendGrid.OnPick([this](FriendlistPref& row) { OnClick(row); });

    // The inbox stores a message before it emits this signal, so the redraw already finds it. The
    // rows refresh for any sender, the conversation only for the one being talked to.
    inbox.stored.Connect([this](const core::Message& message) {
        if (!chat.IsShown() || message.messageType != "tofriend") return;
        friendGrid.Refresh();
        if (currentFriend && currentFriend->friendId == message.fromUserId) UpdateShowChatMsg();
    });
    game.channel.OnReply(kWatchWord, [this](const core::Reply& reply) {
        if (!reply.pstr.empty()) UpdateFriendGuanzhan(reply.pstr);
    });
    // Init chooses the tab afresh, so the view can move to another list when the current player
    // has changed lists.
    game.channel.OnReply({"addblacklist", "removeblacklist", "removefriend"}, [this](const core::Reply&) {
        if (chat.IsShown()) Init();
    });
}

// Asks for the watchable friends at once instead of leaving it to the five-second poll.
void FriendsManager::OpenFriend() {
    friendInter.Show();
    Init();
    game_.channel.SetAction2000(kWatchWord);
}

// Init sends a player who is neither friend nor blocked to the recent tab. One with no type yet is
// added to that list first, so that he has a row there.
void FriendsManager::TalkTo(std::shared_ptr<core::Friend> player) {
    core::UserFriends& lists = *game_.state.userfriends;
    if (lists.FriendType(player->friendId).empty()) lists.zuijinlist.push_back(player);
    currentFriend = std::move(player);
    friendInter.Show();
    friendInter.BringToFront();
    Init();
}

void FriendsManager::ShowAddPage() {
    tabs.Select(kAdd);
    chat.Hide();
    add.Show();
}

void FriendsManager::Fanhui() {
    friendInter.Hide();
    closed.Emit();
    if (game_.screens.kwgame.IsShown()) game_.signals.friendsBadgeStale.Emit();
}

// With nobody chosen yet, the type counts as "friend" and the screen opens on the friends tab.
void FriendsManager::Init() {
    const std::string type = currentFriend ? game_.state.userfriends->FriendType(currentFriend->friendId) : "friend";
    ShowTab(type == "friend" ? kFriends : type == "black" ? kBlackList : kRecent);
    AddSendersToRecent();
    UpdateShowChatMsg();
}

// Rows start without watch marks, and the next reply to kWatchWord brings them. The captions give
// the list's size, so twelve friends read 12/60.
void FriendsManager::ShowTab(Tab tab) {
    core::UserFriends& lists = *game_.state.userfriends;
    tabs.Select(tab);
    chat.Show();
    add.Hide();
    friendGrid.ScrollToStart();
    if (tab == kFriends) {
        caption_.SetText(fmt::format("好友({}/60)", lists.friends.size()));
        lists.SortFriends();
        ShowRows(lists.friends, true, {});
    } else if (tab == kBlackList) {
        caption_.SetText(fmt::format("黑名单({}/60)", lists.blacklist.size()));
        ShowRows(lists.blacklist, false, {});
    } else {
        caption_.SetText("最近");
        lists.SortZuijin();
        ShowRows(lists.zuijinlist, false, {});
    }
}

// Keeps the scroll position, so a poll reply does not throw the reader back to the top. ShowTab
// scrolls to the start itself.
void FriendsManager::ShowRows(const Records<core::Friend>& players, bool areFriends,
                              const std::vector<std::string>& watchable) {
    std::vector<FriendlistPref::Entry> entries;
    for (const auto& player : players) entries.push_back({player, areFriends, IsIn(player->friendId, watchable)});
    friendGrid.Show(std::move(entries), core::Scroll::Keep);
}

void FriendsManager::AddSendersToRecent() {
    core::UserFriends& lists = *game_.state.userfriends;
    // The views point into player and message records held by shared pointers, so they stay valid
    // while zuijinlist grows.
    std::unordered_set<std::string_view> known;
    for (const auto* list : {&lists.friends, &lists.zuijinlist}) {
        for (const auto& player : *list) known.insert(player->friendId);
    }
    for (const auto& message : lists.messages) {
        // A failed insert means the sender is already listed or was added a moment ago, so three
        // messages from one stranger add him once.
        if (!known.insert(message->fromUserId).second) continue;
        lists.zuijinlist.push_back(std::make_shared<core::Friend>(*message, game_.state));
    }
}

// The ids are joined by underscores: "12_57" marks friends 12 and 57 as watchable and leaves the
// others unmarked.
void FriendsManager::UpdateFriendGuanzhan(std::string_view info) {
    game_.state.userfriends->SortFriends();
    ShowRows(game_.state.userfriends->friends, true, Split(info, '_'));
}

void FriendsManager::OnClick(FriendlistPref& row) {
    currentFriend = row.fd;
    // Comes before the refresh, so that the rows are redrawn from the records it has updated.
    game_.state.userfriends->ReadMessageFromFriend(*currentFriend);
    friendGrid.Refresh();
    UpdateShowChatMsg();
}

void FriendsManager::UpdateShowChatMsg() {
    sendGroup.SetShown(currentFriend != nullptr);
    chatname.SetText(currentFriend ? NameAndLevel(currentFriend->friendName, currentFriend->lv) : "");
    msgGrid.WhenEmpty(currentFriend ? "暂无消息" : "点选一位玩家，开始私聊");
    msgGrid.JiazaiMsgStart("tofriend", currentFriend ? currentFriend->friendId : kNobody);
}

void FriendsManager::SendmessageToFriend() {
    if (!currentFriend) return;
    if (lasttoFTsend.IsTooSoon()) return game_.tips.Add(lasttoFTsend.refusal);
    // The wait restarts before the text is checked, so an empty or overlong attempt counts as a
    // send too.
    lasttoFTsend.Restart();
    const std::string text = msgInput.Text();
    if (text.empty()) return game_.tips.Add(kEmptyRefusal);
    if (Utf16Length(text) > kLongestMessage) {
        msgInput.SetText("");
        return game_.tips.Add(kTooLongRefusal);
    }

    const core::Friend& to = *currentFriend;
    // If the request is not accepted, the text stays in the input line and no message is recorded.
    // Otherwise the player's own copy is stored here, so it shows without waiting for the server.
    if (!game_.channel.SetAction2000("sendmessagetofriend", to.friendId + "," + core::MsgStrReplace(text))) return;
    game_.state.userfriends->messages.push_back(OwnMessage(game_.state, "tofriend", text, to.friendId, to.friendName));
    UpdateShowChatMsg();
    msgInput.SetText("");
}

}  // namespace kw::social
