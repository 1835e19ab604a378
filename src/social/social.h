#pragma once

#include <memory>

namespace kw::core {
struct Game;
}

namespace kw::generals {
struct Generals;
}

namespace kw::maps {
struct Maps;
}

namespace kw::campaigns {
struct Campaigns;
}

namespace kw::social {

struct Alliance;
struct Arena;
struct Friends;
struct Teams;

/// Friends and chat, the alliance, the arena and team dungeons.
struct Social {
    Social(core::Game& game, generals::Generals& generals, maps::Maps& maps, campaigns::Campaigns& campaigns);
    ~Social();

    const std::unique_ptr<Alliance> alliance;  // social/alliance/alliance.h
    const std::unique_ptr<Friends> friends;    // social/friends/friends.h
    const std::unique_ptr<Arena> arena;        // social/arena/arena.h
    const std::unique_ptr<Teams> teams;        // social/teams/teams.h
};

}  // namespace kw::social
