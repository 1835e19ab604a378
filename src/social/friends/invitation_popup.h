#pragma once

#include <deque>

#include "core/records/message.h"
#include "ui/fwd.h"

namespace kw::core {
class Portrait;
struct Game;
}  // namespace kw::core

namespace kw::social {

class Inbox;

/// The status of "agreezhandouinvite" when the invitation was to the arena, not to a team.
inline constexpr int kDuelAccepted = 111;

/// Shows the invitations to team battles and duels in turn, for ten seconds each. Play goes on around it.
class InvitationPopup {
public:
    InvitationPopup(core::Game& game, Inbox& inbox);

private:
    void Step(float seconds);
    void ShowInvite();
    void AgreeInvite();
    void DisAgreeInvite();

    core::Game& game_;
    ui::Plate& inviteInter;
    ui::Row& heading_;
    core::Portrait& portrait_;
    ui::Column& lines_;
    ui::Label& invitename;
    ui::Label& invitetype;
    ui::ProgressBar& timeLeft_;
    std::deque<core::Message> invitequeue;
    core::Message currentmsg;
    float inviteShowTimer = 0;
};

}  // namespace kw::social
