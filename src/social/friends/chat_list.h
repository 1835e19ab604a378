#pragma once

#include "core/widgets/recycling_grid.h"
#include "social/friends/chat_rules.h"
#include "social/friends/player_row.h"

namespace kw::social {

/// One message of a chat: who said what and when, or a button that replays the report that he shared.
/// It is at least as high as three lines, which hold any player's message, and grows with a longer announcement.
class FriendChatMsg : public PlayerRow {
public:
    static constexpr float kHeight = 76;

    explicit FriendChatMsg(core::Game& game);

    /// Null hides the row.
    void UpdateShow(std::shared_ptr<core::Message> m);

private:
    void ShowContent();
    void GuankanZb();

    ui::Label& time;
    ui::Label& content;
    ui::Button& share_;
    std::shared_ptr<core::Message> msg;
};

/// The messages of one channel or conversation, the newest at the bottom.
class ChatList : public ui::Widget<ChatList, core::RecyclingGrid<FriendChatMsg>> {
public:
    ChatList(std::string name, core::Game& game);

    /// Lists the stored messages of kind `tp`; with an `idt`, only those sent by or to that player.
    void JiazaiMsgStart(std::string_view tp, std::string_view idt = {});

private:
    float RowHeight(int index, float width);

    const core::KWManager& state_;
    MessageFilter filter_;
    /// The rows' heights by their place in the filter, at this width.
    std::vector<float> heights_;
    float heightsWidth_ = 0;
};

/// An input field beside its send button; the enter key sends too.
ui::InputField& AddSendLine(ui::Row& line, std::string inputName, std::string buttonName, const ui::Action& send);

}  // namespace kw::social
