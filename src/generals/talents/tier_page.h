#pragma once

#include "base/fields.h"
#include "generals/talents/tianfu_tree_node.h"
#include "ui/widgets/scroll_view.h"

namespace kw::generals {

/// One tier of a profession, drawn as a tree: each talent grows on a bough out of those that it needs.
class TierPage : public ui::Widget<TierPage, ui::ScrollView> {
public:
    TierPage(std::string name, core::Game& game);

    /// Replaces the tree, and gives its cells in the order of the talents.
    std::vector<TianfuTreeNode*> Plant(const Records<Talent>& talents);

private:
    /// It turns gold once the talent at its tip has been learnt.
    struct Bough {
        ui::Point from, to;
        float width;
        std::string tip;
    };

    void PaintTree(ui::Painter& painter, ui::Extent size) const;

    core::Game& game_;
    ui::Canvas& tree_;
    std::vector<Bough> boughs_;
};

}  // namespace kw::generals
