#pragma once

#include "base/fields.h"
#include "generals/talents/tianfu_tree_node.h"
#include "ui/fwd.h"
#include "ui/widgets/scroll_view.h"

namespace kw::generals {

/// One tier of a profession, drawn as a tree: each talent grows on a bough out of those that it needs.
class TierPage : public ui::Widget<TierPage, ui::ScrollView> {
public:
    TierPage(std::string name, core::Game& game);

    /// Replaces the tree, and gives its cells in the order of the talents.
    std::vector<TianfuTreeNode*> Plant(const Records<Talent>& talents);
    /// Gilds the boughs of the talents that have been learnt.
    void UpdateShow();

private:
    /// It turns gold once the talent at its tip has been learnt.
    struct Bough {
        ui::Point from, to;
        float width = 0;
        bool learnt = false;
        bool operator==(const Bough&) const = default;
    };

    static void PaintTree(ui::Painter& painter, ui::Extent size, const std::vector<Bough>& boughs);

    core::Game& game_;
    ui::Canvas<std::vector<Bough>>& tree_;
    /// The talent at the tip of each bough.
    std::vector<std::string> tips_;
};

}  // namespace kw::generals
