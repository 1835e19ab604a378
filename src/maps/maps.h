#pragma once

#include <memory>

namespace kw::core {
struct Game;
}

namespace kw::generals {
struct Generals;
}

namespace kw::maps {

/// The exploration map and war-chess, with its chapters and hero stories.
struct Maps {
    Maps(core::Game& game, generals::Generals& generals);
    ~Maps();
};

}  // namespace kw::maps
