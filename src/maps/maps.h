#pragma once

#include <memory>

namespace kw::core {
struct Game;
}

namespace kw::generals {
struct Generals;
}

namespace kw::maps {

class ZhandouMapManager;
struct WarChess;

/// The exploration map and war-chess, with its chapters and hero stories.
struct Maps {
    Maps(core::Game& game, generals::Generals& generals);
    ~Maps();

    const std::unique_ptr<WarChess> warChess;
    const std::unique_ptr<ZhandouMapManager> exploration;  // maps/exploration/zhandou_map_manager.h
};

}  // namespace kw::maps
