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

/// The storyline, campaigns, relics, garrison, ladder and the conquest map.
struct Campaigns {
    Campaigns(core::Game& game, generals::Generals& generals, maps::Maps& maps);
    ~Campaigns();
};

}  // namespace kw::campaigns
