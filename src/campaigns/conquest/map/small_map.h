#pragma once

#include <vector>

#include "base/colour.h"
#include "campaigns/conquest/taofa_manager.h"
#include "ui/geometry.h"

namespace kw::campaigns {

class NodeChoice;
class ShangluoSmapNode;

/// The whole conquest map at a glance: who holds what, and cells to jump to.
class ConquestSmallMap {
public:
    ConquestSmallMap(TaofaManager& manager, NodeChoice& choice);

private:
    /// A node that the small map marks: a fortress, or land that no army crosses.
    struct Landmark {
        ui::Rect area;
        Colour colour;
        bool operator==(const Landmark&) const = default;
    };

    void AddCells();
    void AddLegend();
    std::vector<Landmark> Landmarks() const;
    void InitSmap(std::string_view info);
    void Qianwang();

    TaofaManager& manager_;
    NodeChoice& choice_;
    ui::Popup& smap;
    ui::Canvas<std::vector<Landmark>>& land_;
    /// Holds the owners' markers.
    ui::Stack& smapc;
    /// Marks where the map's window is.
    ui::Sprite& self;
    ShangluoSmapNode* choosesmapnode = nullptr;
};

}  // namespace kw::campaigns
