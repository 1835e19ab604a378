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

/// Friends and chat, the alliance, the arena and team dungeons.
struct Social {
    Social(core::Game& game, generals::Generals& generals, maps::Maps& maps, campaigns::Campaigns& campaigns);
    ~Social();

    const std::unique_ptr<Alliance> alliance;  // social/alliance/alliance.h
};

}  // namespace kw::social
