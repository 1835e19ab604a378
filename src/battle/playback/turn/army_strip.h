#pragma once

#include <string>
#include <vector>

#include "ui/fwd.h"

namespace kw::battle {

class Field;

/// What the dock shows between turns: the portraits and troops of the army at the left.
class ArmyStrip {
public:
    /// What the strip shows of one general.
    struct General {
        std::string portrait;
        float troops = 0;
        bool dead = false, acting = false;
        bool operator==(const General&) const = default;
    };

    ArmyStrip(ui::Node& parent, const Field& field);

    /// Shows what the figures show now, as they change without telling it. Called once the frame's battle work is
    /// done, so that no frame shows the figures' last state.
    void Refresh();

    ui::Canvas<std::vector<General>>& node;

private:
    const Field& field_;
};

}  // namespace kw::battle
