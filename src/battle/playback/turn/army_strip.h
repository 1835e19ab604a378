#pragma once

#include <vector>

#include "ui/fwd.h"

namespace kw::battle {

class Field;

/// What the dock shows between turns: the portraits and troops of the army at the left.
class ArmyStrip {
public:
    ArmyStrip(ui::Node& parent, const Field& field);

    ui::Node& node;

    /// Redraws it when the figures have changed what it shows, as they change without telling it. Called once the
    /// frame's battle work is done, so that no frame shows the figures' last state.
    void Refresh();

private:
    const Field& field_;
    std::vector<float> drawn_;
};

}  // namespace kw::battle
