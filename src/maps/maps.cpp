/*
 * Builds both map modes from the shared game.
 */
#include "maps/maps.h"

#include "maps/exploration/zhandou_map_manager.h"
#include "maps/warchess/war_chess.h"

namespace kw::maps {

Maps::Maps(core::Game& game, generals::Generals&)
    : warChess(std::make_unique<WarChess>(game)), exploration(std::make_unique<ZhandouMapManager>(game)) {}

// Defined here because deleting through unique_ptr needs the complete types.
Maps::~Maps() = default;

}  // namespace kw::maps
