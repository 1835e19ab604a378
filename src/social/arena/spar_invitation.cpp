/*
 * Runs the wait for a friend's answer to a spar. The reply to "yaoqingqiecuo" notes the time and
 * opens the popup, and KeepWaiting then either arms the next poll or ends the wait. An empty
 * answer leads straight back to KeepWaiting, a failure does so after a pause, and an answer with
 * text enters the room.
 */
#include "social/arena/spar_invitation.h"

#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "platform/device.h"
#include "social/arena/arena_room.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

constexpr int kWaitSeconds = 20;
/// Each failure shows a tip, so the next try waits until that has faded.
constexpr float kRetrySeconds = 3;

ui::Label& AddCountdown(ui::Popup& popup) {
    ui::Row& row = popup.Body().Add<ui::Parchment>().Padding(20).Add<ui::Row>().Gap(ui::theme::kWide);
    row.Add<ui::Sprite>("icon", "icon/swords").Size(44);
    row.Add<ui::Label>("caption", "战书已下，\n等待对方应战").Grow();
    return row.Add<ui::Label>("yaoqingshengyutime", ui::Font{36, true}).Accent();
}

}  // namespace

SparInvitation::SparInvitation(core::Game& game, ArenaRoom& room, ui::Node& friendInter)
    : game_(game),
      yaoqingqiecuointer(game.screens.popups.Add<ui::Popup>("yaoqingqiecuointer", "切磋")),
      yaoqingshengyutime(AddCountdown(yaoqingqiecuointer)),
      isyaoqingqiecuoing(game, yaoqingqiecuointer, "yaoqingqiecuoing", 0, core::Poll::Repeat::WhenArmed) {
    game.channel.OnReply("yaoqingqiecuo", [this](const core::Reply&) {
        // Has to be set before KeepWaiting, which would otherwise count from an earlier invitation
        // and end at once.
        yaoqingstarttime = game_.device.clock.NowMillis();
        yaoqingqiecuointer.Show();
        KeepWaiting();
    });
    game.channel.OnReply("yaoqingqiecuoing", [this, &room, &friendInter](const core::Reply& reply) {
        if (reply.pstr.empty()) return KeepWaiting();
        room.Enter(reply.pstr);
        friendInter.Hide();
        End();
    });
    game.channel.OnFailure("yaoqingqiecuoing", [this] {
        // The pause counts towards the wait: a failure after 18 seconds resumes at 21, where
        // KeepWaiting ends it.
        isyaoqingqiecuoing.Stop();
        yaoqingqiecuointer.After(kRetrySeconds, [this] { KeepWaiting(); });
    });
}

void SparInvitation::KeepWaiting() {
    // Elapsed time is cut to whole seconds, so 19,999 ms still leaves 1 and 20,000 ms leaves 0.
    // The label changes only when this runs, not on a timer of its own.
    const std::int64_t left = kWaitSeconds - (game_.device.clock.NowMillis() - yaoqingstarttime) / 1000;
    if (left <= 0) return End();
    yaoqingshengyutime.SetText(left);
    isyaoqingqiecuoing.Arm();
}

void SparInvitation::End() {
    isyaoqingqiecuoing.Stop();
    yaoqingqiecuointer.Hide();
}

}  // namespace kw::social
