/*
 * Shows the protagonist's cell and its direct neighbours as flat tiles. InitNodes places them at
 * once; after each step Shift adds the tiles that are missing, slides all of them by one cell and
 * fades out those now too far away. The tiles share their nodes with the map record, and nodelist
 * tracks just the tiles that stay.
 */
#include "maps/exploration/neighbour_view.h"

#include "base/lookup.h"
#include "maps/exploration/exploration_rules.h"
#include "maps/exploration/node_cell.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

/// From one cell to the next, in world units.
constexpr float lrdis = 0.28f, uddis = 0.12f;
constexpr float kFadeSeconds = 1 / 1.8f;

ui::Point Span(int dx, int dy) { return ui::Point{dx * lrdis, dy * uddis} * ui::kPixelsPerUnit; }

}  // namespace

MapNodePref::MapNodePref() : Widget("MapNodePref"), nodename(AddNodeLabel(*this, "nodename")) {
    // A tile is slightly smaller than the distance between cells, which leaves a gap.
    Size(Span(1, 1).x - ui::theme::kTight, Span(1, 1).y - ui::theme::kTight).At(ui::Anchor::Centre);
}

void MapNodePref::UpdateShow(std::shared_ptr<core::Node> n) {
    node = std::move(n);
    nodename.SetText(node->name);
    SetSkin(ui::picture::Terrain(PictureName(*node), GroundColour(*node)));
}

void MapNodePref::SlideTo(ui::Point target, ui::Action arrived) {
    const auto slide = [this, from = Offset(), target](float progress) { SetOffset(ui::Lerp(from, target, progress)); };
    ismove.Cancel();
    // The duration is the distance in world units, read as seconds: 0.28 for a step sideways, 0.12
    // for one up or down. Starting from the current offset lets a new slide take over midway.
    ismove = Animate((target - Offset()).Length() / ui::kPixelsPerUnit, slide, std::move(arrived));
}

void MapNodePref::Chuxian() {
    SetOpacity(0);
    fade_ = Animate(kFadeSeconds, [this](float progress) { SetOpacity(progress); });
}

void MapNodePref::Xiaoshi() {
    // Stops a fade-in that is still running, so the two do not both set the opacity.
    fade_.Cancel();
    fade_ = Animate(
        kFadeSeconds, [this](float progress) { SetOpacity(1 - progress); }, [this] { Destroy(); });
}

NeighbourView::NeighbourView(std::function<void(MapNodePref&)> onTap)
    : Widget("NeighbourView"), onTap_(std::move(onTap)) {
    // A layer over the grid: where its cells lie, they take the presses.
    Fill().OwnPanel();
}

void NeighbourView::InitNodes(const core::MapInfo& map) {
    Clear();
    Build4fangxiang(map, {}, true);
}

void NeighbourView::Clear() {
    DestroyChildren();
    nodelist.clear();
}

void NeighbourView::Build4fangxiang(const core::MapInfo& map, ui::Point centre, bool isinit) {
    for (const auto& node : {map.GetCurrentNode(), map.GetCurrentLeftNode(), map.GetCurrentRightNode(),
                             map.GetCurrentUpNode(), map.GetCurrentDownNode()}) {
        const auto shows = [&](MapNodePref* cell) { return Distance(*cell->node, {node->x, node->y}) == 0; };
        // The null test must stay first, because `shows` reads the node. A cell already in the
        // list is not added twice.
        if (!node || std::ranges::any_of(nodelist, shows)) continue;
        node->istansuo = true;
        auto& cell = Add<MapNodePref>();
        cell.UpdateShow(node);
        cell.OnTap([this, &cell] { onTap_(cell); });
        cell.SetOffset(centre + Span(node->x - map.zhujue.x, node->y - map.zhujue.y));
        if (!isinit) cell.Chuxian();
        nodelist.push_back(&cell);
    }
}

// Expects map.zhujue to hold the new position already. After a step from (4, 4) to (5, 4), the new
// tile (6, 4) starts two spans right of the centre and slides to one. The tile (4, 4) slides from
// the centre to one span left, and (3, 4), now at distance 2, fades out as it moves.
void NeighbourView::Shift(const core::MapInfo& map, int dx, int dy, const ui::Action& arrived) {
    Build4fangxiang(map, Span(dx, dy), false);
    // Taking the list out first allows it to be refilled inside the loop with the tiles that stay.
    for (MapNodePref* cell : std::exchange(nodelist, {})) {
        const core::Node& node = *cell->node;
        const int distance = Distance(node, map.zhujue);
        // Only the protagonist's own tile carries the callback, so it runs once per step.
        cell->SlideTo(Span(node.x - map.zhujue.x, node.y - map.zhujue.y), distance == 0 ? arrived : ui::Action());
        distance > 1 ? cell->Xiaoshi() : nodelist.push_back(cell);
    }
}

}  // namespace kw::maps
