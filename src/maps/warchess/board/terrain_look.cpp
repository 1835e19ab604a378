/*
 * Looks up how a terrain is coloured on the board and on the map preview. Each of the two has its
 * own table, keyed by the terrain's name, and RowNaming() searches either one. A name without a
 * row is not an error: it gives clear colours. Picture() then combines the square's colour with
 * the tone of the chequer.
 */
#include "maps/warchess/board/terrain_look.h"

#include "base/fields.h"
#include "base/lookup.h"
#include "maps/warchess/rules/zhanqi_node.h"
#include "ui/art/pictures.h"
#include "ui/theme.h"

namespace kw::maps {
namespace {

using namespace ui::theme;

constexpr Colour kEarth{0.5f, 0.4f, 0.15f}, kRock{0.1f, 0.1f, 0.1f}, kRiver{0, 0.3f, 0.8f};
constexpr Colour kShallows{0.35f, 0.65f, 0.93f};

struct Terrains {
    std::string_view names;
    TerrainLook look;
};

struct PreviewTerrains {
    std::string_view names;
    Colour colour;
};

// The colours stand in the order square, label, defence, and a row without a fourth value has rest
// false. 城门, for one, has bare ground, a plain name and a white defence mark.
constexpr Terrains kLooks[] = {
    {"营寨,营帐,村庄,关隘,城池,鹿砦", {kYellow, kClear, kYellow, true}},
    {"城门", {kClear, kClear, kWhite, true}},
    {"林", {kEarth, {0.01f, 0.5f, 0}, kEarth}},
    {"矮坡", {kEarth, {0.55f, 0.3f, 0}, kEarth}},
    {"内城,下邳", {kRed, kClear, kRed, true}},
    {"脱离点,华容道,渡口", {kGreen, kGreen, kClear}},
    {"大火,火船", {{0.7f, 0, 0}, kRed, kClear}},
    {"河流", {kRiver, kRiver, kClear}},
    {"桥", {kEarth, kEarth, kClear}},
    {"战船", {kEarth, kClear, kClear}},
    {"城墙", {kRock, kGrey, kClear}},
    {"山地,栅栏", {kRock, {0.5f, 0.2f, 0}, kClear}},
    {"浅滩,江,大江", {kShallows, kShallows, kClear}},
};

// A terrain can differ here from the board: 林 is dark green instead of earth, and 城门 has no row
// and stays clear.
constexpr PreviewTerrains kPreviewColours[] = {
    {"营寨,营帐,村庄,关隘,城池,鹿砦", kYellow},
    {"矮坡,桥,战船", kEarth},
    {"林", {0, 0.2f, 0}},
    {"内城", kRed},
    {"脱离点,华容道,渡口", kGreen},
    {"河流", kRiver},
    {"大火,火船", {0.7f, 0, 0}},
    {"城墙,山地,栅栏", kRock},
    {"浅滩,大江", kShallows},
};

/// The row of the table that names the terrain, or null.
template <class Row, std::size_t kRows>
const Row* RowNaming(const Row (&rows)[kRows], std::string_view terrain) {
    // The names are split at the commas, so 江 and 大江 are separate entries.
    const auto names = [terrain](const Row& row) { return IsIn(terrain, Fields(row.names, ',')); };
    const auto found = std::ranges::find_if(rows, names);
    return found == std::end(rows) ? nullptr : found;
}

std::string Picture(const ZhanqiNode& node, Colour square) {
    // Neighbours differ by one in x or y, so the tones alternate: (2, 3) sums to 5 and is dark,
    // (2, 4) is not.
    const bool dark = (node.pos.x + node.pos.y) % 2 == 1;
    return ui::picture::Terrain(node.nodetypename, square, dark);
}

}  // namespace

TerrainLook LookOf(std::string_view terrain) {
    const Terrains* row = RowNaming(kLooks, terrain);
    return row ? row->look : TerrainLook{kClear, kClear, kClear};
}

std::string TerrainPicture(const ZhanqiNode& node) { return Picture(node, LookOf(node.nodetypename).square); }

Colour PreviewColourOf(std::string_view terrain) {
    const PreviewTerrains* row = RowNaming(kPreviewColours, terrain);
    return row ? row->colour : kClear;
}

std::string PreviewPicture(const ZhanqiNode& node) { return Picture(node, PreviewColourOf(node.nodetypename)); }

}  // namespace kw::maps
