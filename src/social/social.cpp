/*
 * Builds the four social parts; the friends come before the arena and teams, which are handed a
 * reference to them.
 */
#include "social/social.h"

#include "campaigns/campaigns.h"
#include "social/alliance/alliance.h"
#include "social/arena/arena.h"
#include "social/friends/friends.h"
#include "social/teams/teams.h"

namespace kw::social {

Social::Social(core::Game& game, generals::Generals& generals, maps::Maps& maps, campaigns::Campaigns& campaigns)
    : alliance(std::make_unique<Alliance>(game, *campaigns.conquestPage)),
      friends(std::make_unique<Friends>(game, generals, maps)),
      arena(std::make_unique<Arena>(game, *friends)),
      teams(std::make_unique<Teams>(game, *friends)) {}

// Defined here because deleting the parts needs their complete types.
Social::~Social() = default;

}  // namespace kw::social
