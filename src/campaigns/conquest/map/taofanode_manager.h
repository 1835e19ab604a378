#pragma once

#include "campaigns/conquest/conquest_map.h"
#include "ui/fwd.h"
#include "ui/widgets/pressable.h"

namespace kw::core {
class KWManager;
}

namespace kw::campaigns {

/// Whether the player's protagonist holds the node.
bool IsOwn(const TaoFaNode& node, const core::KWManager& state);

/// The view of one node: its terrain, name and level, its owner's frame and the mark of a battle.
class TaofanodeManager : public ui::Widget<TaofanodeManager, ui::Pressable> {
public:
    /// The side of a view, and so the step from one to the next.
    static constexpr float dis = 68;

    explicit TaofanodeManager(const core::KWManager& state);

    void UpdateShow(std::shared_ptr<TaoFaNode> tn);
    void SetChosen(bool chosen);

    /// Null until a node has been shown.
    std::shared_ptr<TaoFaNode> node;

private:
    void ShowFrame();
    void ChooseFrameColor(Colour colour);
    void Blink(float seconds);

    const core::KWManager& state_;
    ui::Sprite& chooseframe;
    /// The frame's colour again, undimmed, so that it can be told from the terrain's.
    ui::Sprite& jewel_;
    ui::Row& plaque_;
    ui::Label& nodetype;
    ui::Label& nodelevel;
    ui::Sprite& fightpoint;
    bool isup = false, chosen_ = false;
};

}  // namespace kw::campaigns
