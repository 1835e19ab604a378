/*
 * Runs the window in which the player reads and writes the chat channels, driven by one table that
 * ties a message kind to its caption, tab button and send command. Choosing a tab stores its kind
 * in currentChatType, which then decides what the list shows, whether the send line appears and
 * where a message goes. Sending passes the local checks and the channel's gap before it reaches
 * the gate; once accepted, the player's own copy goes into the inbox. A message that the inbox
 * stores redraws the list if the window is shown and the kinds match.
 */
#include "social/friends/chat_panel.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/message.h"
#include "core/shell/game.h"
#include "core/shell/popup_guard.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/state/player_text.h"
#include "platform/device.h"
#include "social/friends/chat_list.h"
#include "social/friends/inbox.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

constexpr int kLeastLevel = 10;

struct Channel {
    std::string_view kind, caption;
    const char* button;
    /// Empty where only the server speaks.
    std::string_view command;
};

constexpr Channel kChannels[] = {{"toworld", "世界", "OnClickWorldChat", "sendmessagetoworld"},
                                 {"toteam", "队伍", "OnClickTeamChat", "sendmessagetoteam"},
                                 {"tolianmeng", "联盟", "OnClickLianmenghat", "sendmessagetolianmeng"},
                                 {"fromsystem", "系统", "OnClickSystemChat", ""}};

// An unknown kind falls back to the world channel. The reference points into kChannels, which
// lives as long as the program, so callers may keep it.
const Channel& ChannelOf(std::string_view kind) {
    const Channel* channel = FindRow(kChannels, &Channel::kind, kind);
    return channel ? *channel : kChannels[0];
}

}  // namespace

ChatPanel::ChatPanel(core::Game& game, ui::Node& layer, Inbox& inbox)
    : lasttoFTsend(game.device.clock, 1, "发言间隔时间不能少于1秒"),
      game_(game),
      inbox_(inbox),
      chatInter(layer.Add<ui::Popup>("chatInter", "世界", "HiddenChat", [this] { HiddenChat(); })),
      channels_(chatInter.Body().Add<ui::Tabs>("channels")),
      chatGrid(chatInter.Body().Add<ChatList>("chatGrid", game)),
      sendGroup(chatInter.Body().Add<ui::Row>("sendGroup")),
      chatInput(AddSendLine(sendGroup, "chatInput", "SendChatMsg", [this] { SendChatMsg(); })),
      lasttoWorldsend(game.device.clock, 20, "世界发言间隔时间不能少于20秒") {
    // Makes the first world message wait 20 seconds too, as a new SendGap starts with its wait
    // already over.
    lasttoWorldsend.Restart();
    game.guard.Watch(chatInter.Wide().WindowHeight(700));
    for (const Channel& channel : kChannels) {
        channels_.AddTab(channel.button, channel.caption, [this, &channel] { UpdateShowChatByType(channel.kind); });
    }

    inbox.stored.Connect([this](const core::Message& message) {
        if (chatInter.IsShown() && message.messageType == currentChatType) chatGrid.JiazaiMsgStart(currentChatType);
    });
    game.channel.OnReply({"guankanfenxiang", "guankanlmzfenxiang"}, [this](const core::Reply& reply) {
        if (!reply.pstr.empty()) HiddenChat();
    });
}

void ChatPanel::OpenChat() {
    if (game_.guard.IsFriendInterActive()) return;
    chatInter.Show();
    UpdateShowChat();
}

void ChatPanel::HiddenChat() { chatInter.Hide(); }

void ChatPanel::UpdateShowChat() {
    if (currentChatType.empty()) currentChatType = game_.state.currenTeam ? "toteam" : "toworld";
    UpdateShowChatByType(currentChatType);
}

void ChatPanel::UpdateShowChatByType(std::string_view tp) {
    const Channel& channel = ChannelOf(tp);
    // tp may be a view of currentChatType itself, as when UpdateShowChat calls, so from here on
    // the table's kind is used instead of tp.
    currentChatType = channel.kind;
    chatInter.SetTitle(channel.caption);
    // The distance from the start of the table is the tab's index, since the tabs were added in
    // table order: "fromsystem" gives 3.
    channels_.Select(static_cast<int>(&channel - kChannels));
    sendGroup.SetShown(!channel.command.empty());
    chatGrid.JiazaiMsgStart(channel.kind);
}

void ChatPanel::SendChatMsg() {
    const std::string text = chatInput.Text();
    if (game_.state.userziyuan->lv < kLeastLevel) return game_.tips.Add("10级以下不能在世界喊话");
    if (text.empty()) return game_.tips.Add(kEmptyRefusal);
    // Counts UTF-16 units: 40 pass, 41 clear the field.
    if (Utf16Length(text) > kLongestMessage) {
        chatInput.SetText("");
        return game_.tips.Add(kTooLongRefusal);
    }

    const Channel& channel = ChannelOf(currentChatType);
    if (channel.command.empty()) return chatInput.SetText("");
    if (channel.kind == "toteam" && !game_.state.currenTeam) return game_.tips.Add("未加入队伍");
    SendGap& gap = channel.kind == "toworld" ? lasttoWorldsend : lasttoFTsend;
    if (gap.IsTooSoon()) return game_.tips.Add(gap.refusal);

    // What the gate refuses stays in the field, and is not shown as if it had been said.
    if (!game_.channel.SetAction2000(channel.command, core::MsgStrReplace(text))) return;
    // Starts the wait after the gate has accepted, so a refused try costs the player no time.
    gap.Restart();
    inbox_.Enqueue(OwnMessage(game_.state, currentChatType, text));
    chatInput.SetText("");
}

void ChatPanel::ZhanbaoChaxun(std::string_view reportId) {
    game_.channel.SetAction2000("guankanlmzfenxiang", core::MsgStrReplace(reportId));
}

}  // namespace kw::social
