#pragma once

#include "ui/geometry.h"

namespace kw::battle {

/// The course of one strike: a pause, the run with its attack frames, and the way home.
class Strike {
public:
    /// `reach` leads from the rest position to where the blow falls; `redtime` is the pause before the run.
    Strike(ui::Point reach, int atkcount, float redtime) : reach_(reach), atkcount(atkcount), redtime(redtime) {}

    /// Gives true in the step in which the blow lands. A highlighted strike swings more slowly.
    bool Step(float seconds, float speed, bool highlighted);

    bool IsPreparing() const { return cTimer < redtime; }
    bool IsOver() const { return ishitover && covered_ <= 0; }
    /// How far the figure is from its rest position.
    ui::Point Displacement() const;
    /// The weapon is drawn back during the run, falls as the blow lands, and comes to rest on the way home.
    int Frame() const;
    /// From 0 to 1 in the last moments before the blow lands.
    float Swing() const;

private:
    ui::Point reach_;
    int atkcount;
    float redtime;
    float cTimer = 0;
    /// The attack frames played, and the share of the way that is covered.
    float atkTime = 0, covered_ = 0;
    bool ishitover = false;
};

}  // namespace kw::battle
