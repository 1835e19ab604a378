#pragma once

#include <cmath>
#include <functional>

#include "ui/node.h"

namespace kw::maps {

/// For as long as the node is shown, gives `apply` a level that rises from 0 to 1 and falls again within the period.
inline void Pulse(ui::Node& node, float periodSeconds, std::function<void(float level)> apply) {
    apply(0);
    node.EachFrame([periodSeconds, apply = std::move(apply), phase = 0.0f](float seconds) mutable {
        phase = std::fmod(phase + seconds / periodSeconds, 1.0f);
        apply(1 - std::abs(1 - 2 * phase));
    });
}

}  // namespace kw::maps
