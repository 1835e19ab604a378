/*
 * Asks for the friends who can be invited, lets the player tick them, and sends one invitation for
 * them all. OnClickInvite only sends the request; the pop-up opens when the reply brings friends.
 * Invite then collects the ids of the ticked rows and joins them with underscores.
 */
#include "social/teams/invite_list.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/friend.h"
#include "core/shell/game.h"
#include "core/shell/popup_guard.h"
#include "core/state/kw_manager.h"
#include "social/friends/friend_rows.h"
#include "ui/widgets.h"

namespace kw::social {

InviteList::InviteList(core::Game& game, ui::Node& page)
    : game_(game),
      invitelist(page.Add<ui::Popup>("invitelist", "邀请好友")),
      inviteGrid(invitelist.Body().Add<ui::List<InvitePref>>("inviteGrid").MaxHeight(440)) {
    invitelist.Footer().Add<ui::Button>("InviteCancel", "取消", game.guard.Guarded([this] { InviteCancel(); }));
    invitelist.Footer().Add<ui::Button>("Invite", "邀请", game.guard.Guarded([this] { Invite(); })).Main();
    game.channel.OnReply("getcaninvitelist", [this](const core::Reply& reply) {
        // With no friends in the reply, the pop-up stays closed.
        if (reply.pstr.empty()) return;
        inviteGrid.Show(ReadRecords<core::Friend>(reply.pstr, '_', game_.state), game_);
        invitelist.Show();
    });
}

void InviteList::OnClickInvite() { game_.channel.SetAction2000("getcaninvitelist"); }

void InviteList::InviteCancel() { invitelist.Hide(); }

void InviteList::Invite() {
    std::vector<std::string> ids;
    for (const InvitePref* row : inviteGrid.Rows()) {
        if (row->toggle.Checked()) ids.push_back(row->fd->friendId);
    }
    // A command that SetAction2000 turns down leaves the pop-up open, with its ticks.
    if (game_.channel.SetAction2000("teaminvite", Join(ids, "_"))) invitelist.Hide();
}

}  // namespace kw::social
