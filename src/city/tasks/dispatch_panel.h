#pragma once

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::city {

class WeipaiPref;

/// The page of the dispatches (weipai), on which the best four generals of a profession are sent out for a reward.
class DispatchPanel {
public:
    explicit DispatchPanel(core::Game& game);

    /// Opens the page in place of the hub.
    void Weipai();

private:
    void WeipaiBack();
    void InitWeipai();

    core::Game& game_;
    ui::Page& weipai;
    ui::List<WeipaiPref>& weipaiGrid;
};

}  // namespace kw::city
