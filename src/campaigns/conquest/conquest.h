#pragma once

#include "campaigns/conquest/achievement_page.h"
#include "campaigns/conquest/base/administration_tab.h"
#include "campaigns/conquest/base/recruit_tab.h"
#include "campaigns/conquest/base/technology_tab.h"
#include "campaigns/conquest/base/training_tab.h"
#include "campaigns/conquest/map/intel_panel.h"
#include "campaigns/conquest/map/node_choice.h"
#include "campaigns/conquest/map/small_map.h"

namespace kw::campaigns {

/// Everything on the conquest's page. Its buttons and the base's tabs stand in the order of these members.
struct Conquest {
    Conquest(core::Game& game, ConquestPage& page);

    TaofaManager manager;
    NodeChoice choice{manager};
    NodeIntelPanel intel{manager, choice};
    ConquestSmallMap smallMap{manager, choice};
    ConquestAchievements achievements{manager};
    ConquestBase base{manager};
    AdministrationTab administration{manager, base};
    TrainingTab training{manager, base};
    TechnologyTab technology{manager, base};
    RecruitTab recruiting{manager, base};
};

}  // namespace kw::campaigns
