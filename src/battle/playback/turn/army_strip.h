#pragma once

#include "ui/fwd.h"

namespace kw::battle {

class Field;

/// Adds what the dock shows between turns: the portraits and troops of the army at the left.
ui::Node& AddArmyStrip(ui::Node& parent, const Field& field);

}  // namespace kw::battle
