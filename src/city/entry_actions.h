#pragma once

#include "city/city.h"

namespace kw::city {

/// Gives each button of the hub its action.
void ConnectEntries(City& city, core::Game& game, generals::Generals& generals, maps::Maps& maps,
                    campaigns::Campaigns& campaigns, social::Social& social);

}  // namespace kw::city
