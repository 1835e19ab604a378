#pragma once

#include <string_view>
#include <vector>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::city {

/// The overview of the timed bonuses (jiacheng). Any press closes it.
class BonusList {
public:
    explicit BonusList(core::Game& game);

    void OnClickJiachengyilan();

private:
    struct Line {
        std::string_view task;
        ui::Node* icon;
        ui::Label* timeLeft;
    };

    void UpdateJiachengyilan();

    core::Game& game_;
    ui::Popup& jiachengyilan;
    std::vector<Line> lines_;
};

}  // namespace kw::city
