#pragma once

#include <functional>
#include <vector>

#include "core/records/map_info.h"
#include "ui/fwd.h"
#include "ui/widgets/pressable.h"

namespace kw::maps {

class mapnodenewpref;
struct Heading;

/// The isometric map, which slides beneath the protagonist. A press asks for a step toward its quarter.
class MapGrid : public ui::Widget<MapGrid, ui::Pressable> {
public:
    explicit MapGrid(std::function<void(const Heading&)> onPress);

    /// Builds the cells, with the protagonist's in the centre.
    void MapNodeInit(const core::MapInfo& map);
    /// Takes the server's state of every node.
    void UpdateMap(const core::MapInfo& map);
    /// Null outside the grid.
    mapnodenewpref* GetNode(int x, int y) const;

    void ShowArrow(const Heading& heading);
    /// Brings the cell to the centre, lifts the fog around it, and calls `arrived`.
    void SlideTo(core::MapCell target, ui::Action arrived);
    bool IsMoving() const { return slide_.Running(); }

private:
    void UpdateLook() override {}
    void SetCenter(int x, int y);
    void Reveal(core::MapCell centre);
    void ZhujueQuanshenUpdate(const core::MapInfo& map);

    ui::Stack& layer_;
    ui::FrameAnimation& zhujue_;
    ui::Sprite& arrow_;
    std::vector<mapnodenewpref*> newnodelist;
    ui::Job slide_, arrowFade_;
};

}  // namespace kw::maps
