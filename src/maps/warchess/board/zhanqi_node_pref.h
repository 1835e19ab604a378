#pragma once

#include "ui/fwd.h"
#include "ui/widgets/pressable.h"

namespace kw::maps {

struct ZhanqiNode;

/// The view of one cell. A board has hundreds, so each mark exists only while it is shown.
class ZhanqiNodePref : public ui::Widget<ZhanqiNodePref, ui::Pressable> {
public:
    /// The marks that must show above the armies go to `overlay`.
    ZhanqiNodePref(ZhanqiNode& cell, ui::Point centre, ui::Node& overlay);

    /// Redraws the terrain.
    void UpdateShow();
    void OnClick() { Tap(); }

    /// Marks it as a cell to stand on, or as one to strike.
    void ShowCanmove();
    void ShowCanAttack();
    /// Writes what the last flood found it costs, above either mark; a new search takes it away.
    void ShowCost();
    void HideCost();
    bool IsCanAttack() const { return attackable_; }
    /// Brackets around the enemy on it, in the colour of the counter value against that enemy.
    void OpenFightTag(int counterValue);
    void HiddenCanmove();

    void OpenChooseTag();
    void CloseChooseTag();
    /// Points at the cell for three seconds.
    void PlayTargetArrow(std::string_view caption);

    ZhanqiNode& node;
    /// Its middle, in the board's layers.
    const ui::Point localpos;

private:
    void AddLabel(Colour colour);
    void AddHalo();
    ui::Sprite& AddReachMark(Colour colour);
    ui::Sprite& AddBrackets(std::string name, Colour colour, float pulseSeconds);

    ui::Node& overlay_;
    ui::Ref<> sprite, fighttag, choosetag, targetarrow;
    ui::Ref<ui::Label> Gl;
    bool attackable_ = false;
};

}  // namespace kw::maps
