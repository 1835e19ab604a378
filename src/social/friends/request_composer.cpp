/*
 * Shows a pop-up for a friend request and sends it. Open stores the addressee's id and words the
 * greeting, so it must come before any sending. RequestYes then sends the typed text or, if there
 * is none, that greeting.
 */
#include "social/friends/request_composer.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/friend.h"
#include "core/shell/game.h"
#include "core/shell/popup_guard.h"
#include "core/state/player_text.h"
#include "social/friends/chat_rules.h"
#include "ui/widgets.h"

namespace kw::social {

RequestComposer::RequestComposer(core::Game& game, ui::Node& layer)
    : game_(game),
      requestInter(layer.Add<ui::Popup>("requestInter", "好友申请")),
      addressee_(requestInter.Body().Add<ui::Label>("addressee").Centred()),
      greeting_(requestInter.Body().Add<ui::Parchment>().Add<ui::Label>("greeting").Centred()),
      requestInput(requestInter.Body().Add<ui::InputField>("requestInput", "也可以自己写一句").Lines(2)) {
    game.guard.Watch(requestInter);
    requestInter.Footer().Add<ui::Button>("RequestCancel", "取消", [this] { RequestCancel(); });
    requestInter.Footer().Add<ui::Button>("RequestYes", "发送", [this] { RequestYes(); }).Main();
}

void RequestComposer::Open(const core::Friend& addressee) {
    addresseeId_ = addressee.friendId;
    greeting_.SetText("你好，我是" + OwnName(game_.state));
    addressee_.SetText(fmt::format("向[F7E3A1]{}[-]打个招呼", addressee.friendName));
    requestInter.Show();
}

// What was typed stays in the field; a sent request is what clears it.
void RequestComposer::RequestCancel() { requestInter.Hide(); }

void RequestComposer::RequestYes() {
    const std::string text = core::MsgStrReplace(requestInput.Text().empty() ? greeting_.Text() : requestInput.Text());
    // If the channel does not take the request, the pop-up stays open with its text, so the player
    // can try again.
    if (!game_.channel.SetAction2000("addfriend", fmt::format("{},{}", addresseeId_, text))) return;
    requestInput.SetText("");
    requestInter.Hide();
}

}  // namespace kw::social
