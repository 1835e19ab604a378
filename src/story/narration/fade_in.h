#pragma once

#include "ui/node.h"

namespace kw::story {

/// One frame of a fade that takes about a second. Gives true once the node is wholly there.
inline bool FadeIn(ui::Node& node, float seconds, float nearlyThere = 0.9f) {
    const bool arrived = node.Opacity() >= nearlyThere;
    node.SetOpacity(arrived ? 1 : node.Opacity() + seconds);
    return arrived;
}

}  // namespace kw::story
