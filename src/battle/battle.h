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

/// The line-up, the playback, results and replays.
struct Battle {
    Battle(core::Game& game, generals::Generals& generals, maps::Maps& maps, campaigns::Campaigns& campaigns,
           social::Social& social, city::City& city);
    ~Battle();
};

}  // namespace kw::battle
