#include "maps/exploration/small_map.h"

#include "maps/exploration/exploration_rules.h"
#include "maps/exploration/node_cell.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

constexpr float kSide = 54;
/// Around the grid, so that any cell can stand in the middle.
constexpr ui::Extent kBorder{ui::kScreen.width / 2, 260};
constexpr Colour kUnknown = Colour::Hex(0x2B3640);

}  // namespace

SmallMap::SmallMap()
    : Widget("smallmapInter"),
      view_(Add<ui::ScrollView>("smallmapView", ui::ScrollView::Direction::Both).Fill()),
      smallmap(view_.Content().Add<ui::Grid>("smallmap", 1)) {
    Fill().Background(ui::theme::kVeil).Hidden();
}

void SmallMap::UpdateSmallmap(const core::MapInfo& map) {
    // lie counts the columns and hang the rows: 10 by 8 cells give a grid of 540 by 432.
    const ui::Extent grid{kSide * map.lie, kSide * map.hang};
    smallmap.DestroyChildren();
    smallmap.AsGrid(map.lie, 0).Size(grid.width, grid.height);
    view_.Content().Size(grid.width + 2 * kBorder.width, grid.height + 2 * kBorder.height);
    for (int y = 0; y < map.hang; ++y) {
        for (int x = 0; x < map.lie; ++x) AddCell(*map.NodeAt(x, y), map.zhujue == core::MapCell{x, y});
    }
    // The half leads to the middle of the army's cell: at x = 3 that is 54 * 3.5 = 189 past the
    // border.
    view_.CentreOn({kBorder.width + kSide * (map.zhujue.x + 0.5f), kBorder.height + kSide * (map.zhujue.y + 0.5f)});
}

void SmallMap::AddCell(const core::Node& node, bool protagonist) {
    // Resting places and villages count as known before the army has been there.
    const bool known = node.istansuo || IsRestingPlace(node) || node.type == "村庄";
    const bool dark = (node.x + node.y) % 2 != 0;
    auto& cell = smallmap.Add<ui::Stack>("cell").Size(kSide).Clipped();
    cell.Skin(known ? ui::picture::Terrain(PictureName(node), GroundColour(node), dark)
                    : ui::picture::Terrain("", kUnknown, dark));
    AddNodeLabel(cell, "smallmapnode").OneLine().SetText(known ? node.name : "??");
    if (protagonist) {
        cell.Add<ui::Sprite>("smallmapman", "skin/rim").Fill().Tinted(ui::theme::kBlue);
        cell.Add<ui::Sprite>("flag", "icon/flag").Size(28).At(ui::Anchor::TopLeft, 4, 4);
    }
    if (node.enemylist->empty() || IsRestingPlace(node) || node.type == "森林") return;
    auto& host = cell.Add<ui::Sprite>("smallmapman", "skin/round-red").Size(28).At(ui::Anchor::TopRight, -3, 3);
    host.Add<ui::Sprite>("", "icon/swords").Size(18).At(ui::Anchor::Centre);
}

}  // namespace kw::maps
