/*
 * Sends the shoucheng request, either when the navigator asks for it or from a clock check on the
 * main screen, and passes the reply on to the hub, the server clock and the tips.
 */
#include "city/economy/collection.h"

#include "city/hub/hub.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/entry.h"
#include "core/state/kw_manager.h"

namespace kw::city {

Collection::Collection(core::Game& game, Hub& hub) : game_(game), hub_(hub) {
    game.navigator.Shoucheng.Connect([this] { Shoucheng(); });
    game.screens.main.EachFrame([this](float) { UpdateShowNeedTime(); });
    game.channel.OnReply("shoucheng", [this](const core::Reply& reply) { OnCollected(reply); });
}

void Collection::Shoucheng() {
    // Nothing is requested while zhedangInter is up.
    if (game_.screens.zhedangInter.IsShown()) return;
    CheckBadges();
    game_.channel.SetAction2000("shoucheng");
}

void Collection::UpdateShowNeedTime() {
    const core::DateTime now = game_.state.GetNowTime();
    // Acts in second 1 of an hour not yet recorded: with 13 stored, 14:00:01 collects. Storing the
    // hour before the request stops the remaining frames of that second from sending it again.
    if (now.Hour() == hour || now.Second() != 1) return;
    hour = now.Hour();
    Shoucheng();
}

void Collection::OnCollected(const core::Reply& reply) {
    hub_.UpdateShowkwmain();
    CheckBadges();
    // Empty text carries no server time to parse, so the clock stays as it is and no gains are
    // announced.
    if (reply.pstr.empty()) return;
    game_.state.SetServerTime(ParseInt64(reply.pstr));
    for (const std::string& gain : core::CollectionTips(reply.pstr2)) game_.tips.Add(gain);
}

void Collection::CheckBadges() {
    hub_.badges.CheckNewTip();
    hub_.badges.CheckFriendNewTip();
}

}  // namespace kw::city
