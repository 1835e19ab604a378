#pragma once

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::social {

class InvitePref;

/// The pop-up in which the player ticks the friends to invite into his team.
class InviteList {
public:
    InviteList(core::Game& game, ui::Node& page);

    void OnClickInvite();
    void InviteCancel();

private:
    void Invite();

    core::Game& game_;
    ui::Popup& invitelist;
    ui::List<InvitePref>& inviteGrid;
};

}  // namespace kw::social
