#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/signal.h"
#include "core/shell/poll.h"

namespace kw::core {
struct Friend;
template <class View>
class RecyclingGrid;
}  // namespace kw::core

namespace kw::social {

class ChatList;
class FriendlistPref;
class Inbox;
class SendGap;

/// The friends screen: its frame, and the page with the friend, black and recent lists and the private conversation.
class FriendsManager {
public:
    FriendsManager(core::Game& game, ui::Node& layer, Inbox& inbox, SendGap& sendGap);

    void OpenFriend();
    /// Opens the screen at the conversation with that player.
    void TalkTo(std::shared_ptr<core::Friend> player);
    /// Puts the page for finding friends in place of the lists.
    void ShowAddPage();

    /// The player has closed the screen.
    Signal<> closed;

    ui::Popup& friendInter;
    ui::Tabs& tabs;
    ui::Column& chat;
    ui::Column& add;

private:
    enum Tab { kFriends, kBlackList, kRecent, kAdd };

    void Fanhui();
    void Init();
    void ShowTab(Tab tab);
    void ShowRows(const Records<core::Friend>& players, bool areFriends, const std::vector<std::string>& watchable);
    void AddSendersToRecent();
    void UpdateFriendGuanzhan(std::string_view info);
    void OnClick(FriendlistPref& row);
    void UpdateShowChatMsg();
    void SendmessageToFriend();

    core::Game& game_;
    SendGap& lasttoFTsend;
    ui::Label& caption_;
    core::RecyclingGrid<FriendlistPref>& friendGrid;
    ui::Label& chatname;
    ChatList& msgGrid;
    ui::Row& sendGroup;
    ui::InputField& msgInput;
    core::Poll watchPoll_;
    /// Whom the player talks to. It outlasts the screen, so that the next opening returns to him.
    std::shared_ptr<core::Friend> currentFriend;
};

}  // namespace kw::social
