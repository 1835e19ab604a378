#pragma once

namespace kw::core {
struct Game;
}

namespace kw::battle {

/// Handles the replies that bring a report to watch.
void FollowReplays(core::Game& game);

}  // namespace kw::battle
