/*
 * Creates the social parts and wires them to each other through constructor references. Several
 * share one layer among the popups, and the inbox serves the invitation, the chat and the friends
 * screen. That screen also gets the chat's lasttoFTsend, so both draw on one wait. Finder, player
 * card and comment board build on parts created before them.
 */
#include "social/friends/friends.h"

#include "core/shell/game.h"
#include "core/shell/popup_guard.h"
#include "core/shell/screens.h"
#include "generals/generals.h"
#include "generals/roster/roster.h"
#include "maps/maps.h"
#include "social/friends/chat_panel.h"
#include "social/friends/comment_board.h"
#include "social/friends/friend_finder.h"
#include "social/friends/friends_manager.h"
#include "social/friends/general_ranking.h"
#include "social/friends/inbox.h"
#include "social/friends/invitation_popup.h"
#include "social/friends/name_card.h"
#include "social/friends/outside_links.h"
#include "social/friends/player_card.h"
#include "social/friends/request_composer.h"
#include "ui/widgets/boxes.h"

namespace kw::social {

// Members are initialised in the order of their declaration, not of this list, so the class must
// declare a part before those that dereference it here.
Friends::Friends(core::Game& game, generals::Generals& generals, maps::Maps& maps)
    : layer(game.screens.popups.Add<ui::Panel>("social")),
      inbox(std::make_unique<Inbox>(game)),
      invitation(std::make_unique<InvitationPopup>(game, *inbox)),
      chat(std::make_unique<ChatPanel>(game, layer, *inbox)),
      composer(std::make_unique<RequestComposer>(game, layer)),
      screen(std::make_unique<FriendsManager>(game, layer, *inbox, chat->lasttoFTsend)),
      finder(std::make_unique<FriendFinder>(game, *screen, *composer)),
      nameCard(std::make_unique<NameCard>(game, layer, generals.roster->nameCardGeneral)),
      playerCard(std::make_unique<PlayerCard>(game, layer, *screen, *composer, *nameCard)),
      ranking(std::make_unique<GeneralRanking>(game, layer, *generals.screen)),
      comments(std::make_unique<CommentBoard>(game, layer, *generals.screen, *maps.exploration, *ranking)),
      links(std::make_unique<OutsideLinks>(game, layer)) {
    // Until the player's state has come, nothing of the game may act.
    game.guard.Watch(game.screens.zhedangInter);
}

// Defined where the parts' headers are included, as unique_ptr needs the complete type to delete
// its object.
Friends::~Friends() = default;

}  // namespace kw::social
