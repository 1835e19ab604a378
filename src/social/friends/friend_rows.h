#pragma once

#include "social/friends/player_row.h"

namespace kw::core {
struct Message;
}

namespace kw::social {

class RequestComposer;

/// A row of the friend, black or recent list.
class FriendlistPref : public PlayerRow {
public:
    static constexpr float kHeight = 56;

    struct Entry {
        std::shared_ptr<core::Friend> player;
        bool isfriend = false;
        /// He is in an arena room that can be watched.
        bool showguanzhan = false;
    };

    explicit FriendlistPref(core::Game& game);

    void UpdateShow(const Entry& entry);

private:
    ui::Row& details_;
    ui::Label& online;
    ui::Label& fship;
    ui::Badge& newtip;
    ui::Button& guanzhanbtn;
};

/// A recommended player, or one that a search found.
class TuijianOrSearchFirenPref : public PlayerRow {
public:
    TuijianOrSearchFirenPref(core::Game& game, RequestComposer& composer);

    void UpdateShow(std::shared_ptr<core::Friend> f);

private:
    ui::Row& details_;
    ui::Label& online;
};

/// Another player's request to be friends.
class FriendRequest : public PlayerRow {
public:
    explicit FriendRequest(core::Game& game);

    void UpdateShow(std::shared_ptr<core::Message> m);

private:
    void Answer(std::string_view word);

    ui::Label& content;
    std::shared_ptr<core::Message> msg;
};

/// A friend who can be invited into a dungeon team.
class InvitePref : public PlayerRow {
public:
    explicit InvitePref(core::Game& game);

    void UpdateShow(std::shared_ptr<core::Friend> f) { ShowPlayer(std::move(f)); }

    ui::Toggle& toggle;
};

}  // namespace kw::social
