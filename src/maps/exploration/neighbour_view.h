#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/fwd.h"
#include "ui/widgets/pressable.h"

namespace kw::core {
struct MapInfo;
struct Node;
}  // namespace kw::core

namespace kw::maps {

/// A cell of the four-neighbour view.
class MapNodePref : public ui::Widget<MapNodePref, ui::Pressable> {
public:
    MapNodePref();

    void UpdateShow(std::shared_ptr<core::Node> n);
    void SlideTo(ui::Point target, ui::Action arrived = {});
    /// Fades in.
    void Chuxian();
    /// Fades out, and destroys itself.
    void Xiaoshi();
    bool IsSettled() const { return !ismove.Running() && !fade_.Running(); }

    std::shared_ptr<core::Node> node;

private:
    ui::Label& nodename;
    ui::Job ismove, fade_;
};

/// The map as only the protagonist's cell and its four neighbours, which slide and fade as he steps.
class NeighbourView : public ui::Widget<NeighbourView> {
public:
    explicit NeighbourView(std::function<void(MapNodePref&)> onTap);

    void InitNodes(const core::MapInfo& map);
    /// Follows the protagonist's step by (dx, dy), and calls `arrived` when his cell is in the centre.
    void Shift(const core::MapInfo& map, int dx, int dy, const ui::Action& arrived);
    void Clear();

    /// The cells that are not fading out.
    std::vector<MapNodePref*> nodelist;

private:
    /// Adds those of the protagonist's cell and its neighbours that are missing, around a point.
    void Build4fangxiang(const core::MapInfo& map, ui::Point centre, bool isinit);

    std::function<void(MapNodePref&)> onTap_;
};

}  // namespace kw::maps
