/*
 * Builds the parts of the alliance and ties them together. Each gets the game, the pages also get
 * the one manager they share, and the assault panel gets the fight clocks as well. The conquest
 * page comes from outside and is only passed on, so the caller keeps it alive.
 */
#include "social/alliance/alliance.h"

#include "social/alliance/activities/activities_tab.h"
#include "social/alliance/activities/conquest_entry.h"
#include "social/alliance/alliance_fights.h"
#include "social/alliance/bagua/bagua_panel.h"
#include "social/alliance/expedition/expedition_panel.h"
#include "social/alliance/lianmeng_manager.h"
#include "social/alliance/members/home_tab.h"
#include "social/alliance/members/join_panel.h"
#include "social/alliance/stronghold/assault_panel.h"
#include "social/alliance/stronghold/stronghold_tab.h"
#include "social/alliance/war/war_tab.h"

namespace kw::social {

// The order in the header decides what is built first, not the order of this list, so the two
// should be changed together.
Alliance::Alliance(core::Game& game, campaigns::ConquestPage& conquestPage)
    : manager(std::make_unique<LianmengManager>(game)),
      fights(std::make_unique<AllianceFights>(game)),
      join(std::make_unique<AllianceJoinPanel>(game, *manager)),
      home(std::make_unique<AllianceHomeTab>(game, *manager)),
      stronghold(std::make_unique<StrongholdTab>(game, *manager)),
      war(std::make_unique<AllianceWarTab>(game, *manager)),
      activities(std::make_unique<ActivitiesTab>(game, *manager)),
      assault(std::make_unique<AssaultPanel>(game, *manager, *fights)),
      expedition(std::make_unique<ExpeditionPanel>(game, *manager)),
      bagua(std::make_unique<BaguaPanel>(game, *manager)),
      conquest(std::make_unique<ConquestEntry>(game, *manager, conquestPage)) {}

// Defaulted below the includes because unique_ptr needs the complete types to delete them.
Alliance::~Alliance() = default;

}  // namespace kw::social
