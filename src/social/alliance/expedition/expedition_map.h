#pragma once

#include <map>

#include "social/alliance/expedition/expedition_records.h"
#include "ui/fwd.h"
#include "ui/widgets/scroll_view.h"

namespace kw::social {

class YuanzhengNodeManager;

/// The expedition's road, which winds upward through the stages that the server has named.
class ExpeditionMap : public ui::Widget<ExpeditionMap, ui::ScrollView> {
public:
    using Pick = std::function<void(std::shared_ptr<const YuanzhengNode>)>;

    explicit ExpeditionMap(Pick pick);

    /// A stage that is known already keeps its record, so that whoever shows it sees the change.
    void ShowStages(const Records<YuanzhengNode>& stages);
    void ScrollToFront();

private:
    void LayOut();
    ui::Point SiteOf(float place) const;

    const Pick pick_;
    /// Draws the road through as many stages as it is given.
    ui::Canvas<int>& land_;
    std::map<int, YuanzhengNodeManager*> yuanzhengnodes;
};

}  // namespace kw::social
