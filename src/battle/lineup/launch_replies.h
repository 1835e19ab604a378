#pragma once

namespace kw::core {
struct Game;
}

namespace kw::battle {

class ChuzhanzhunbeiManager;

/// Handles the replies that take the player from the line-up to a battle, to a map or back to the city.
void FollowLaunches(core::Game& game, ChuzhanzhunbeiManager& lineUp);

}  // namespace kw::battle
