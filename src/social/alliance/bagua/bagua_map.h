#pragma once

#include <map>
#include <vector>

#include "social/alliance/bagua/bagua_rules.h"
#include "ui/fwd.h"
#include "ui/widgets/scroll_view.h"

namespace kw::social {

class BguaNodeManager;

/// The formation: the stages that the server has named, linked to their neighbours over the eight trigrams.
class BaguaMap : public ui::Widget<BaguaMap, ui::ScrollView> {
public:
    using Pick = std::function<void(std::shared_ptr<const BaguaNode>)>;

    explicit BaguaMap(Pick pick);

    /// A stage that is known already keeps its record, so that whoever shows it sees the change.
    void ShowStages(const std::vector<BaguaNode>& stages);
    void ScrollToCentre();

private:
    /// A line between two neighbouring stages, bright once both are open.
    struct Link {
        ui::Point from, to;
        bool lit = false;
        bool operator==(const Link&) const = default;
    };

    BguaNodeManager* GetBGNDManager(int x, int y) const;
    std::vector<Link> Links() const;
    static void PaintLinks(ui::Painter& painter, ui::Extent, const std::vector<Link>& links);

    const Pick pick_;
    ui::Canvas<std::vector<Link>>& field_;
    ui::Node& baguakongmingnode;
    std::map<std::pair<int, int>, BguaNodeManager*> baguanodes;
};

}  // namespace kw::social
