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
struct Social;
}

namespace kw::city {
struct City;
}

namespace kw::battle {
struct Battle;
}

namespace kw::story {

/// Tutorials, guide tasks, the hero departure and the story scenes.
struct Story {
    Story(core::Game& game, generals::Generals& generals, maps::Maps& maps, campaigns::Campaigns& campaigns,
          social::Social& social, city::City& city, battle::Battle& battle);
    ~Story();
};

}  // namespace kw::story
