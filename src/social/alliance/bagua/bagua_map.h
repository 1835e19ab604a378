#pragma once

#include <map>

#include "social/alliance/bagua/bagua_rules.h"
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
    BguaNodeManager* GetBGNDManager(int x, int y) const;
    void PaintLinks(ui::Painter& painter) const;

    const Pick pick_;
    ui::Canvas& field_;
    ui::Node& baguakongmingnode;
    std::map<std::pair<int, int>, BguaNodeManager*> baguanodes;
};

}  // namespace kw::social
