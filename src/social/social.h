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

/// Friends and chat, the alliance, the arena and team dungeons.
struct Social {
    Social(core::Game& game, generals::Generals& generals, maps::Maps& maps, campaigns::Campaigns& campaigns);
    ~Social();
};

}  // namespace kw::social
