/*
 * Shows chat messages in a list whose rows are refilled by index. JiazaiMsgStart narrows the
 * stored messages through filter_, and the list then calls back for each row's height and content,
 * both looked up in that same filter. Heights are cached by index and depend on the width, so
 * either a new selection or a new width clears them. A row shows a message's text or, for a shared
 * report, a button that requests it.
 */
#include "social/friends/chat_list.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/user_friends.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

constexpr float kLinePitch = 16;
// Marks a cache entry not yet worked out; a real height is never negative.
constexpr float kUnmeasured = -1;

}  // namespace

FriendChatMsg::FriendChatMsg(core::Game& game)
    : PlayerRow("FriendChatMsg", game),
      time(heading_.Add<ui::Label>("time", ui::kSmall).Muted()),
      content(lines_.Add<ui::Label>("msgcontent", ui::kCaption).LinePitch(kLinePitch)),
      share_(lines_.Add<ui::Button>("GuankanZb", "观看战报", [this] { GuankanZb(); })) {
    fname.SetFont(ui::kCaption);
    lines_.Gap(2);
    share_.Compact().Icon("icon/swords").Width(132).Aligned(ui::Align::Start);
}

// A null message hides the row and returns before anything reads it.
void FriendChatMsg::UpdateShow(std::shared_ptr<core::Message> m) {
    msg = std::move(m);
    SetShown(msg != nullptr);
    if (!msg) return;
    // The system's own announcements come at level 0, which no player has.
    const std::string heading = msg->lv > 0 ? fmt::format("{} Lv{}", msg->fromUserName, msg->lv) : msg->fromUserName;
    ShowPlayer(std::make_shared<core::Friend>(*msg, game_.state), heading);
    SetSelected(msg->fromUserId == game_.state.id);
    time.SetText(SendTimeText(msg->sendTime));
    // The content of a shared report is the argument that GuankanZb sends, so the button takes the
    // place of the text.
    share_.SetShown(SharesReport(*msg));
    content.SetShown(!SharesReport(*msg));
    ShowContent();
}

// Line breaks become spaces, or a short message with many of them would outgrow the fixed height
// that RowHeight gives it.
void FriendChatMsg::ShowContent() { content.SetText(ReplaceAll(msg->content, "\n", " ")); }

void FriendChatMsg::GuankanZb() {
    // Reports addressed to kSharedReport are asked for by sender and content; the others need the
    // content alone.
    if (msg->toUserId == kSharedReport) {
        game_.channel.SetAction2000("guankanfenxiang", fmt::format("{},{}", msg->fromUserId, msg->content));
    } else {
        game_.channel.SetAction2000("guankanlmzfenxiang", msg->content);
    }
}

ChatList::ChatList(std::string name, core::Game& game)
    : Widget(std::move(name), 1, float{FriendChatMsg::kHeight}, game), state_(game.state) {
    LineGap(ui::theme::kTight).WhenEmpty("暂无消息");
    // The cast is unchecked, so the rows of this list must be FriendChatMsg.
    renderItem = [this](ui::Node& row, int index) { static_cast<FriendChatMsg&>(row).UpdateShow(filter_.At(index)); };
    itemHeight = [this](int index, float width) { return RowHeight(index, width); };
}

// When Update reports that the earlier selection was not kept, the same index may mean another
// message. The cached heights are then dropped, and initData is told that 0 lines carry over
// instead of the present count.
void ChatList::JiazaiMsgStart(std::string_view tp, std::string_view idt) {
    const bool kept = filter_.Update(state_.userfriends->messages, tp, idt);
    if (!kept) heights_.clear();
    initData(filter_.Count(), kept ? DataCount() : 0);
    renderItemByIndex(filter_.Count());
}

float ChatList::RowHeight(int index, float width) {
    if (width != heightsWidth_) {
        heights_.clear();
        heightsWidth_ = width;
    }
    // The cache grows on demand: asking for index 9 with 4 entries makes 10, and the new ones stay
    // unmeasured until asked for.
    if (index >= std::ssize(heights_)) heights_.resize(index + 1, kUnmeasured);
    float& height = heights_[index];
    if (height != kUnmeasured) return height;
    // Three lines hold any message that a player may send; only a longer announcement needs measuring.
    const auto message = filter_.At(index);
    // An index without a message also gets the fixed height, which spares it the measuring.
    const bool fits = !message || Utf16Length(message->content) <= kLongestMessage;
    height = fits ? FriendChatMsg::kHeight : MeasureItem(index, width);
    return height;
}

// Submitting the field and pressing the button run the same action. The field is returned so that
// the caller can reach what was typed.
ui::InputField& AddSendLine(ui::Row& line, std::string inputName, std::string buttonName, const ui::Action& send) {
    ui::InputField& input = line.Add<ui::InputField>(std::move(inputName), "说点什么……").Grow();
    input.OnSubmit(send);
    line.Add<ui::Button>(std::move(buttonName), "发送", send).Main().Width(80);
    return input;
}

}  // namespace kw::social
