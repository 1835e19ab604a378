/*
 * Draws the map as isometric cells on one layer, with the protagonist fixed in the middle of the
 * view. Walking moves the layer the opposite way instead of the figure. MapNodeInit builds the
 * cells and must come before the other calls have anything to work on; UpdateMap and Reveal then
 * change the cells' nodes and redraw them. A press is only reported as a heading, and the owner
 * decides whether to call ShowArrow and SlideTo.
 */
#include "maps/exploration/map_grid.h"

#include "base/lookup.h"
#include "core/widgets/figure_frames.h"
#include "maps/exploration/exploration_rules.h"
#include "maps/exploration/node_cell.h"
#include "ui/art/pictures.h"
#include "ui/scene.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

namespace picture = ui::picture;

constexpr int kSight = 3;
constexpr float kFigureScale = 0.55f, kFigureFramesPerSecond = 2, kArrowSeconds = 0.9f;

/// Where a cell lies from the cell (0, 0).
ui::Point PlaceOf(int x, int y) {
    // One step in x goes half a plot right and half a plot down, one step in y half left and half
    // down. The cell (1, 1) therefore lies straight below (0, 0), by one full plot height.
    return {(x - y) * picture::kPlotTop.width / 2, (x + y) * picture::kPlotTop.height / 2};
}

}  // namespace

MapGrid::MapGrid(std::function<void(const Heading&)> onPress)
    : Widget("nodeInter"),
      layer_(Add<ui::Stack>("cells").Size(0).At(ui::Anchor::Centre)),
      zhujue_(Add<ui::FrameAnimation>("zhujue")),
      arrow_(Add<ui::Sprite>("arrow", "icon/arrow").Size(34).Tinted(ui::theme::kVermilion).Hidden()) {
    const ui::Extent figure = picture::kFigureSize * kFigureScale;
    Fill().Clipped();
    zhujue_.Size(figure.width, figure.height);
    // Shifts the figure so that its feet, not its middle, stand 8 pixels below the centre of the
    // view.
    zhujue_.At(ui::Anchor::Centre, 0, figure.height / 2 - picture::kFigureFeet.y * kFigureScale + 8);
    OnPress([this, onPress = std::move(onPress)](bool down) {
        // The protagonist stands at the centre, so the press is measured from there.
        if (down) onPress(HeadingOf(OwningScene()->PointerPosition() - Bounds().Centre()));
    });
}

void MapGrid::MapNodeInit(const core::MapInfo& map) {
    // A slide still running would move the new layer and reveal cells around the old target.
    slide_.Cancel();
    layer_.DestroyChildren();
    // The list holds plain pointers to the layer's children, so the two must be emptied together.
    newnodelist.clear();
    for (const auto& node : map.nodes) {
        auto& cell = layer_.Add<mapnodenewpref>().PlaceAt(PlaceOf(node->x, node->y));
        cell.UpdateShow(node, map.zhujue);
        newnodelist.push_back(&cell);
    }
    SetCenter(map.zhujue.x, map.zhujue.y);
    ZhujueQuanshenUpdate(map);
}

void MapGrid::ZhujueQuanshenUpdate(const core::MapInfo& map) {
    const auto leader = ElementOr(map.zhujues, 0);
    // Without a leader the default figure is used, with an empty profession.
    const std::string zjicon = leader ? leader->GetZdWjQuanshen() : "主角";
    const int zhujuecount = leader && leader->name == "于禁" ? 4 : 3;
    std::vector<std::string> frames;
    for (int frame = 1; frame <= zhujuecount; ++frame) {
        frames.push_back(
            core::FigurePicture(zjicon, leader ? leader->pro : "", picture::Motion::kIdle, frame, zhujuecount));
    }
    zhujue_.Loop(std::move(frames), kFigureFramesPerSecond);
}

// Moving the layer by the negated place brings the cell to the centre: for (2, 1) that is half a
// plot width left and one and a half plot heights up.
void MapGrid::SetCenter(int x, int y) { layer_.SetOffset(PlaceOf(x, y) * -1); }

void MapGrid::UpdateMap(const core::MapInfo& map) {
    for (mapnodenewpref* cell : newnodelist) {
        map.Updatenode(*cell->node);
        // The short form of UpdateShow redraws the cell without adding a second smoke sprite to a
        // village.
        cell->UpdateShow(map.zhujue);
    }
}

mapnodenewpref* MapGrid::GetNode(int x, int y) const {
    const auto place = [](const mapnodenewpref* cell) { return core::MapCell{cell->node->x, cell->node->y}; };
    return FindRecord(newnodelist, place, core::MapCell{x, y});
}

void MapGrid::ShowArrow(const Heading& heading) {
    const ui::Point way = PlaceOf(heading.dx, heading.dy);
    zhujue_.SetMirrored(way.x < 0);
    arrow_.At(ui::Anchor::Centre, way.x, way.y).SetRotation(GetXuanzhuan(way));
    arrow_.Show();
    // The earlier fade is stopped first, or its end would hide the arrow just shown.
    arrowFade_.Cancel();
    arrowFade_ = arrow_.Animate(
        kArrowSeconds, [this](float progress) { arrow_.SetOpacity(1 - progress); }, [this] { arrow_.Hide(); });
}

void MapGrid::SlideTo(core::MapCell target, ui::Action arrived) {
    const ui::Point from = layer_.Offset(), to = PlaceOf(target.x, target.y) * -1;
    const auto slide = [this, from, to](float progress) { layer_.SetOffset(ui::Lerp(from, to, progress)); };
    // The parent's job, so that the step ends even when the small map has taken this view's place.
    slide_ = Parent()->Animate(PlaceOf(0, 1).Length() / ui::kPixelsPerUnit, slide, [this, target, arrived] {
        // The fog is lifted before the callback, so `arrived` finds the target's surroundings
        // already explored.
        Reveal(target);
        arrived();
    });
}

void MapGrid::Reveal(core::MapCell centre) {
    for (mapnodenewpref* cell : newnodelist) {
        // Cells at distance 3 are still revealed. Those farther off keep their state, so explored
        // ground stays explored.
        if (Distance(*cell->node, centre) > kSight) continue;
        cell->node->istansuo = true;
        cell->UpdateShow(centre);
    }
}

}  // namespace kw::maps
