#pragma once

#include <array>

#include "base/signal.h"
#include "campaigns/conquest/conquest_map.h"
#include "ui/fwd.h"

namespace kw::core {
class KWManager;
}

namespace kw::campaigns {

class TaofanodeManager;

/// A fixed pool of views that is dragged over the whole map: a column or a row that leaves on one side comes back on
/// the other with new nodes. The map's odd rows sit half a view to the right.
class NodeWindow {
public:
    static constexpr int kColumns = 12, kRows = 14;

    NodeWindow(ui::Node& parent, const ConquestMap& map, const core::KWManager& state);

    /// Jumps so that the place is at or near the centre view.
    void SetCenter(MapPlace place);
    void Qianwang2(std::string_view zuobiao) { SetCenter(MapPlace::Read(zuobiao)); }
    /// The place of the node in the centre view; (0, 0) when it has none.
    MapPlace GetCenterNodePos() const;

    /// The view that shows this very node, or null.
    TaofanodeManager* GetNodeMByNode(const TaoFaNode& nd) const;
    /// The view in that column and row of the window, or null.
    TaofanodeManager* GetNodeManagerByPos(int nodex, int nodey) const;
    /// Draws the node again, if a view shows it.
    void Redraw(const TaoFaNode& node) const;

    /// A view that shows a node was tapped.
    Signal<TaofanodeManager&> tapped;
    /// Views are about to show other nodes.
    Signal<> moving;

private:
    /// The column and the row of the centre view.
    static constexpr int kCentre = 5;

    void CheckPos();
    void LeftChange();
    void RifhtChange();
    void CheckPosY(int top);
    void FillColumn(int nodex);
    void FillRow(int nodey);
    void Place(int nodex, int nodey);

    const ConquestMap& map_;
    ui::ScrollView& view_;
    /// The views by their column and row in the window.
    std::array<std::array<TaofanodeManager*, kRows>, kColumns> lies{};
    /// The place of the top left view.
    MapPlace corner_{1, 1};
};

}  // namespace kw::campaigns
