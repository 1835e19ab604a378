/*
 * Builds the team screen, the choice of generals and the waiting room, in that order because the
 * later ones keep references to the earlier, and links them to the friends' chat and inbox.
 */
#include "social/teams/teams.h"

#include "core/records/message.h"
#include "social/friends/chat_panel.h"
#include "social/friends/friends.h"
#include "social/friends/inbox.h"
#include "social/teams/general_choice.h"
#include "social/teams/member_panel.h"
#include "social/teams/team_manager.h"

namespace kw::social {

Teams::Teams(core::Game& game, Friends& friends)
    : screen(std::make_unique<TeamManager>(game)),
      choice(std::make_unique<GeneralChoice>(game, *screen)),
      members(std::make_unique<MemberPanel>(game, *screen, *choice)) {
    screen->chatAsked.Connect([&friends] { friends.chat->OpenChat(); });
    friends.inbox->stored.Connect([this](const core::Message& message) {
        if (message.messageType != "toteam") return;
        members->ShowDiaTeamInter(message);
        choice->ShowDiaChooseWj(message);
    });
}

// Defined here because unique_ptr needs the complete types to delete them.
Teams::~Teams() = default;

}  // namespace kw::social
