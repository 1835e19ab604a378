#pragma once

#include <string>
#include <string_view>

#include "social/friends/chat_rules.h"
#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::social {

class ChatList;
class Inbox;

/// The window of the world, team, alliance and system channels.
class ChatPanel {
public:
    ChatPanel(core::Game& game, ui::Node& layer, Inbox& inbox);

    void OpenChat();
    void HiddenChat();
    /// Asks for the battle report whose id the player typed.
    void ZhanbaoChaxun(std::string_view reportId);

    /// Team, alliance and private messages share this one.
    SendGap lasttoFTsend;

private:
    void UpdateShowChat();
    void UpdateShowChatByType(std::string_view tp);
    void SendChatMsg();

    core::Game& game_;
    Inbox& inbox_;
    ui::Popup& chatInter;
    ui::Tabs& channels_;
    ChatList& chatGrid;
    ui::Row& sendGroup;
    ui::InputField& chatInput;
    SendGap lasttoWorldsend;
    /// Empty until the first opening.
    std::string currentChatType;
};

}  // namespace kw::social
