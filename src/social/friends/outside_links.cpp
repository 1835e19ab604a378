/*
 * Sends "gopingjia" when the rating prompt is confirmed, and hands the address from the "jiaqun"
 * reply to the device's browser.
 */
#include "social/friends/outside_links.h"

#include "base/log.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/popup_guard.h"
#include "platform/device.h"
#include "ui/widgets/page.h"

namespace kw::social {

OutsideLinks::OutsideLinks(core::Game& game, ui::Node& layer)
    : pingjiaInter(layer.Add<ui::MessagePopup>("pingjiaInter", "评价", "CancelPingjia")), game_(game) {
    game.guard.Watch(pingjiaInter);
    pingjiaInter.Message().SetText("主公玩得可还尽兴？\n留下一句评价吧。");
    pingjiaInter.Asking("CancelPingjia", "GoPingjia", [this] { game_.channel.SetAction2000("gopingjia"); });
    game.channel.OnReply("jiaqun", [this](const core::Reply& reply) {
        // An empty reply ends here before the browser is asked, so the warning is logged only when
        // Open turns the address down.
        if (reply.pstr.empty() || game_.device.browser.Open(reply.pstr)) return;
        LogWarning("The group's link is not a web address");
    });
}

void OutsideLinks::GetJiaqunurl() { game_.channel.SetAction2000("jiaqun"); }

}  // namespace kw::social
