#pragma once

#include "ui/fwd.h"
#include "ui/widget.h"

namespace kw::core {
struct MapInfo;
struct Node;
}  // namespace kw::core

namespace kw::maps {

/// The whole grid from above, with the protagonist and the hosts that stand in the open.
class SmallMap : public ui::Widget<SmallMap> {
public:
    SmallMap();

    void UpdateSmallmap(const core::MapInfo& map);

private:
    void AddCell(const core::Node& node, bool protagonist);

    ui::ScrollView& view_;
    ui::Grid& smallmap;
};

}  // namespace kw::maps
