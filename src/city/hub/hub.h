#pragma once

#include "city/hub/hub_badges.h"
#include "city/hub/kw_game_main_tect_show.h"

namespace kw::core {
class WujiangUIPref;
struct Reply;
}  // namespace kw::core

namespace kw::city {

class PlayerHeader;
class PopulationPanel;

/// The city's home panel, to which the player returns between all other activities.
class Hub {
    // The frame comes first, as the buttons are built into it.
    core::Game& game_;
    ui::Column& frame_;
    ui::Node& scene_;
    core::WujiangUIPref& protagonist_;
    PlayerHeader& header_;

public:
    explicit Hub(core::Game& game);

    /// Redraws the player, their stocks and the population.
    void UpdateShowkwmain();
    void UpdateGLD();

    PopulationPanel& population;
    KWGameMainTectShow buttons;
    HubBadges badges;

private:
    void Refresh();
    void Reenter(const core::Reply& reply);
};

}  // namespace kw::city
