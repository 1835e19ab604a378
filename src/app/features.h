#pragma once

#include "battle/battle.h"
#include "campaigns/campaigns.h"
#include "city/city.h"
#include "generals/generals.h"
#include "maps/maps.h"
#include "operator/console.h"
#include "social/social.h"
#include "story/story.h"

namespace kw::app {

/// Every feature of one scene, in layer order. Each connects the core's ports that it answers.
struct Features {
    explicit Features(core::Game& game);

    generals::Generals generals;
    maps::Maps maps;
    campaigns::Campaigns campaigns;
    social::Social social;
    city::City city;
    battle::Battle battle;
    story::Story story;
    console::Console console;
};

}  // namespace kw::app
