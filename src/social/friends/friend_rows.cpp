/*
 * Builds the rows for listed friends, found players, requests and invitations on top of PlayerRow.
 * A constructor creates the widgets and buttons once; UpdateShow then fills them, so a button's
 * action works on what the row holds when it is clicked. Actions go to the server channel or the
 * request composer, and answering a request also changes the stored messages.
 */
#include "social/friends/friend_rows.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/user_friends.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "core/widgets/portrait.h"
#include "social/friends/request_composer.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

// Gives the rows' buttons one size, and returns the button so that a caller can keep or restyle
// it.
ui::Button& AddAction(ui::Node& row, std::string name, std::string_view caption, ui::Action action) {
    return row.Add<ui::Button>(std::move(name), caption, std::move(action)).Compact().Width(58);
}

}  // namespace

FriendlistPref::FriendlistPref(core::Game& game)
    : PlayerRow("FriendlistPref", game),
      details_(lines_.Add<ui::Row>().Gap(ui::theme::kWide)),
      online(details_.Add<ui::Label>("online", ui::kCaption)),
      fship(details_.Add<ui::Label>("fship", ui::kCaption).Muted()),
      newtip(portrait_.Add<ui::Badge>("newtip")),
      guanzhanbtn(
          AddAction(*this, "guanzhanbtn", "观战", [this] { game_.channel.SetAction2000("guanzhan", fd->friendId); })) {}

// Sets the parts anew on each call, to an empty text or hidden where they don't apply, so nothing
// of a previous entry remains.
void FriendlistPref::UpdateShow(const Entry& entry) {
    ShowPlayer(entry.player);
    ShowPresence(online);
    fship.SetText(entry.isfriend ? fd->GetFriendShipInfo() : "");
    newtip.SetShown(game_.state.userfriends->HasNoReadMessageFromFriend(*fd));
    guanzhanbtn.SetShown(entry.showguanzhan);
}

TuijianOrSearchFirenPref::TuijianOrSearchFirenPref(core::Game& game, RequestComposer& composer)
    : PlayerRow("TuijianOrSearchFirenPref", game),
      details_(lines_.Add<ui::Row>().Gap(ui::theme::kWide)),
      online(details_.Add<ui::Label>("online", ui::kCaption)) {
    details_.Add<ui::Label>("shili", "全服顶尖", ui::kCaption).Muted();
    // Captures the composer by reference, so it has to outlive the row.
    AddAction(*this, "Add", "添加", [this, &composer] { composer.Open(*fd); });
}

void TuijianOrSearchFirenPref::UpdateShow(std::shared_ptr<core::Friend> f) {
    ShowPlayer(std::move(f));
    ShowPresence(online);
}

FriendRequest::FriendRequest(core::Game& game)
    : PlayerRow("FriendRequest", game), content(lines_.Add<ui::Label>("content", ui::kCaption)) {
    AddAction(*this, "No", "拒绝", [this] { Answer("disagreeaddfriend"); });
    AddAction(*this, "Yes", "同意", [this] { Answer("agreeaddfriend"); }).Reward();
}

void FriendRequest::UpdateShow(std::shared_ptr<core::Message> m) {
    msg = std::move(m);
    ShowPlayer(std::make_shared<core::Friend>(*msg, game_.state), fmt::format("{}Lv.{}", msg->fromUserName, msg->lv));
    content.SetText(msg->content);
}

// Removes the request once the gate accepts the answer; after a refusal it stays and can be
// answered again. std::erase compares pointers here, so it takes out this very message, not one
// with equal content. The row itself remains until FriendFinder rebuilds the list on the reply.
void FriendRequest::Answer(std::string_view word) {
    if (game_.channel.SetAction2000(word, msg->fromUserId)) std::erase(game_.state.userfriends->messages, msg);
}

InvitePref::InvitePref(core::Game& game)
    : PlayerRow("InvitePref", game),
      toggle(Add<ui::Toggle>(
          "toggle", "邀请", [this](bool on) { SetSelected(on); }, ui::Toggle::Style::Box)) {}

}  // namespace kw::social
