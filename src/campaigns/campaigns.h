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

class ConquestPage;

/// The storyline, campaigns, relics, garrison, ladder and the conquest map.
struct Campaigns {
    Campaigns(core::Game& game, generals::Generals& generals, maps::Maps& maps);
    ~Campaigns();

    const std::unique_ptr<ConquestPage> conquestPage;  // campaigns/conquest/conquest_page.h
};

}  // namespace kw::campaigns
