#pragma once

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
    void AddCells();
    void AddLegend();
    void PaintLand(ui::Painter& painter, ui::Extent size) const;
    void InitSmap(std::string_view info);
    void Qianwang();

    TaofaManager& manager_;
    NodeChoice& choice_;
    ui::Popup& smap;
    ui::Canvas& land_;
    /// Holds the owners' markers.
    ui::Stack& smapc;
    /// Marks where the map's window is.
    ui::Sprite& self;
    ShangluoSmapNode* choosesmapnode = nullptr;
};

}  // namespace kw::campaigns
