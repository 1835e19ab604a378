#include "maps/maps.h"

namespace kw::maps {

Maps::Maps(core::Game&, generals::Generals&) {}

Maps::~Maps() = default;

}  // namespace kw::maps
