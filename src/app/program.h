#pragma once

#include "ui/fwd.h"

namespace kw::app {

/// What the main loop runs: a scene, and the frame that moves it.
class Program {
public:
    static constexpr int kFramesPerSecond = 120;

    virtual ~Program() = default;

    virtual void Frame(float seconds) = 0;
    /// A frame may replace it.
    virtual ui::Scene& Scene() = 0;
};

}  // namespace kw::app
