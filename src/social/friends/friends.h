#pragma once

#include <memory>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::generals {
struct Generals;
}

namespace kw::maps {
struct Maps;
}

namespace kw::social {

class ChatPanel;
class CommentBoard;
class FriendFinder;
class FriendsManager;
class GeneralRanking;
class Inbox;
class InvitationPopup;
class NameCard;
class OutsideLinks;
class PlayerCard;
class RequestComposer;

/// Chat, the friends screen, and the cards and boards about other players. They open over any screen.
struct Friends {
    Friends(core::Game& game, generals::Generals& generals, maps::Maps& maps);
    ~Friends();

    /// Holds every window here but the invitation, which stays above them.
    ui::Panel& layer;
    const std::unique_ptr<Inbox> inbox;
    const std::unique_ptr<InvitationPopup> invitation;
    const std::unique_ptr<ChatPanel> chat;
    const std::unique_ptr<RequestComposer> composer;
    const std::unique_ptr<FriendsManager> screen;
    const std::unique_ptr<FriendFinder> finder;
    const std::unique_ptr<NameCard> nameCard;
    const std::unique_ptr<PlayerCard> playerCard;
    const std::unique_ptr<GeneralRanking> ranking;
    const std::unique_ptr<CommentBoard> comments;
    const std::unique_ptr<OutsideLinks> links;
};

}  // namespace kw::social
