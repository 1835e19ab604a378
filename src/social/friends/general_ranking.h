#pragma once

#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::generals {
class MyWujiangsManager;
}

namespace kw::social {

class RankRow;
class WujiangrankPref;

/// The players who have made the most of the selected general, by his power.
class GeneralRanking {
public:
    GeneralRanking(core::Game& game, ui::Node& layer, const generals::MyWujiangsManager& roster);

    void GetWujiangrank();

private:
    void InitWujiangrank(std::string_view info);

    core::Game& game_;
    const generals::MyWujiangsManager& roster_;
    ui::Popup& wujiangrankInter;
    ui::List<WujiangrankPref>& wujiangrankGrid;
    RankRow& own_;
};

}  // namespace kw::social
