#pragma once

#include <array>

#include "ui/fwd.h"
#include "ui/widget.h"

namespace kw::core {
class ProfessionBadge;
struct Buff;
}  // namespace kw::core

namespace kw::battle {

class BuffIcon;

/// What stands over a figure's head: its profession, its troops, its stratagem pips and its buffs.
class UnitGauges : public ui::Widget<UnitGauges> {
public:
    explicit UnitGauges(bool viewersSide);

    /// A count that the pips cannot show leaves them as they are.
    void UpdateEnergy(int cp);
    void ShowBuffs(const std::vector<core::Buff>& buffs);
    /// How far the buffs reach above it.
    float BuffsHeight() const;

    ui::ProgressBar& hpSlider;
    core::ProfessionBadge& probg;

private:
    std::array<ui::Sprite*, 3> energy{};
    ui::Group<BuffIcon>& bufflist;
    /// The buffs on show, so that an action which changes none builds nothing.
    std::string shownBuffs_;
};

/// A unit's portrait on the action bar.
class BarMarker : public ui::Widget<BarMarker> {
public:
    BarMarker(std::string_view figure, std::string_view profession, bool viewersSide);

    void JumpTo(float share);
    /// Moves on toward that share of the bar; one that has fallen back starts again from the left.
    void Follow(float share, int speed, float seconds);

private:
    float share_ = 0;
};

}  // namespace kw::battle
