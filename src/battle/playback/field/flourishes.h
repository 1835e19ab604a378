#pragma once

#include "ui/widget.h"

namespace kw::battle {

// Short plays of light around a figure. Each is added to a node whose origin is between the feet, and removes itself.

/// Sparks that fly apart from a point.
void Spray(ui::Node& body, ui::Point from, Colour colour, float reach);
/// Motes that rise to that height.
void Ascend(ui::Node& body, Colour colour, float height);
/// A column of light that narrows and fades.
void Beam(ui::Node& body, Colour colour, float height);
/// Dust that a falling body raises, around that point of the ground.
void Dust(ui::Node& body, ui::Point around);

/// An archer's arrow, or a strategist's ball of fire.
class Missile : public ui::Widget<Missile> {
public:
    explicit Missile(bool arrow);

    /// Shows it at that share of its flight; it is hidden before and after.
    void Fly(ui::Point from, ui::Point to, float share);

private:
    void PaintContent(ui::Painter& painter) const override;

    const bool arrow_;
};

}  // namespace kw::battle
