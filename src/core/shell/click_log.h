#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/signal.h"
#include "ui/fwd.h"
#include "ui/geometry.h"

namespace kw::platform {
class Clock;
}

namespace kw::core {

class KWGameManager;

/// Tells the server, in batches, where and for how long the player presses.
class ClickLog {
public:
    ClickLog(ui::Scene& scene, const platform::Clock& clock, KWGameManager& channel);

private:
    void AddClickJilu(std::string record);

    KWGameManager& channel_;
    std::int64_t lastdowntime = 0;
    ui::Point lastdownPos;
    /// "x:y|x:y|milliseconds": down, up and the time between.
    std::vector<std::string> posclickjilus;
    Lifetime lifetime_;
};

}  // namespace kw::core
