#pragma once

#include <string>
#include <string_view>

#include "base/colour.h"

namespace kw::maps {

struct ZhanqiNode;

/// How a terrain is drawn. A clear colour leaves the ground bare, the name in plain ink, or the defence mark out.
struct TerrainLook {
    Colour square, label, defence;
    bool rest = false;
};

TerrainLook LookOf(std::string_view terrain);
/// The picture of the cell, in its tone of the chequer.
std::string TerrainPicture(const ZhanqiNode& node);

/// The colour of a cell on the map preview, which has a table of its own. A clear colour leaves the ground bare.
Colour PreviewColourOf(std::string_view terrain);
/// The picture of the cell on the map preview.
std::string PreviewPicture(const ZhanqiNode& node);

}  // namespace kw::maps
