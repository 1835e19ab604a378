/*
 * Offers actions on one player, chosen by whether he is a friend, blocked or neither.
 * OpenPlayerFrame copies him into clickFriend, and UpdatePlayerFrame looks up his standing and
 * sets isFriend_ and isBlocked_ along with the captions. The click handlers read the same flags,
 * so a button does what its caption said when the card opened. The actions then go to the friends
 * screen, the request composer, the name card or the server.
 */
#include "social/friends/player_card.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/user_friends.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/popup_guard.h"
#include "core/state/kw_manager.h"
#include "social/friends/friends_manager.h"
#include "social/friends/name_card.h"
#include "social/friends/player_figure.h"
#include "social/friends/request_composer.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::social {

PlayerCard::PlayerCard(core::Game& game, ui::Node& layer, FriendsManager& screen, RequestComposer& composer,
                       NameCard& nameCard)
    : game_(game),
      screen_(screen),
      composer_(composer),
      nameCard_(nameCard),
      playerFrameInter(
          layer.Add<ui::Popup>("playerFrameInter", "玩家", "ClosePlayerFrame", [this] { ClosePlayerFrame(); })),
      stage_(playerFrameInter.Body().Add<ui::Stack>().Height(160).Skin(ui::picture::Stage("dusk")).Clipped()),
      figure_(stage_.Add<PlayerFigure>(ui::Point{78, 150}, 0.9f)),
      plate_(stage_.Add<ui::Plate>().Width(148).Gap(2).At(ui::Anchor::Right, -10)),
      pfname(plate_.Add<ui::Label>("pfname", ui::kStrong).Accent().Centred().OneLine()),
      level_(plate_.Add<ui::Label>("level", ui::kCaption).Muted().Centred()),
      buttons_(playerFrameInter.Body().Add<ui::Grid>("", 2)),
      first_(AddButton("OnClickPfBtn1", "发送消息", &PlayerCard::OnClickPfBtn1).Main()),
      second_(AddButton("OnClickPfBtn2", "加为好友", &PlayerCard::OnClickPfBtn2)),
      third_(AddButton("OnClickPfBtn3", "屏蔽消息", &PlayerCard::OnClickPfBtn3)),
      duel_(AddButton("yaoqingqiecuo", "切磋", &PlayerCard::yaoqingqiecuo)) {
    AddButton("OnClickChakanmingpian", "查看名片", &PlayerCard::OnClickChakanmingpian);
    game.guard.Watch(playerFrameInter);
    game.navigator.OpenPlayerFrame.Connect([this](const core::Friend& f) { OpenPlayerFrame(f); });
    // Closing the friends screen takes the card with it, so it is not left standing alone.
    screen.closed.Connect([this] { ClosePlayerFrame(); });
}

// Hiding the card leaves clickFriend and the flags as they are, so the action that follows can
// still use them.
ui::Button& PlayerCard::AddButton(std::string name, std::string_view caption, void (PlayerCard::*action)()) {
    return buttons_.Add<ui::Button>(std::move(name), caption, [this, action] {
        ClosePlayerFrame();
        (this->*action)();
    });
}

void PlayerCard::OpenPlayerFrame(const core::Friend& f) {
    if (f.friendId == game_.state.id) return;
    // A copy of its own, so the card does not depend on the caller's record. TalkTo shares this
    // copy and may put it into the recent list.
    clickFriend = std::make_shared<core::Friend>(f);
    playerFrameInter.Show();
    UpdatePlayerFrame();
}

void PlayerCard::UpdatePlayerFrame() {
    pfname.SetText(clickFriend->friendName);
    level_.SetText(fmt::format("Lv.{}", clickFriend->lv));
    figure_.UpdateShow(clickFriend->friendName);

    const std::string type = game_.state.userfriends->FriendType(clickFriend->friendId);
    isFriend_ = type == "friend";
    isBlocked_ = type == "black";
    first_.SetCaption(isBlocked_ ? "解除屏蔽" : "发送消息");
    second_.SetCaption(isFriend_ ? "删除好友" : "加为好友");
    // A friend can be messaged, removed or challenged. A blocked player can only be unblocked, and
    // anyone else can be messaged, added or blocked. The name card button stays in every case.
    second_.SetShown(!isBlocked_);
    third_.SetShown(!isFriend_ && !isBlocked_);
    duel_.SetShown(isFriend_);
}

void PlayerCard::ClosePlayerFrame() { playerFrameInter.Hide(); }

void PlayerCard::OnClickPfBtn1() { isBlocked_ ? SendAbout("removeblacklist") : screen_.TalkTo(clickFriend); }

void PlayerCard::OnClickPfBtn2() { isFriend_ ? SendAbout("removefriend") : composer_.Open(*clickFriend); }

void PlayerCard::OnClickPfBtn3() { SendAbout("addblacklist"); }

void PlayerCard::yaoqingqiecuo() { SendAbout("yaoqingqiecuo"); }

void PlayerCard::OnClickChakanmingpian() { nameCard_.GetMingpian(clickFriend->friendId); }

// clickFriend is null until the first OpenPlayerFrame, so this must not be called before the card
// has been opened.
void PlayerCard::SendAbout(std::string_view word) { game_.channel.SetAction2000(word, clickFriend->friendId); }

}  // namespace kw::social
