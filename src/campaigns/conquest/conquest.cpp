/*
 * Connects the page's poll to the intelligence panel, once the members have been built.
 */
#include "campaigns/conquest/conquest.h"

#include "campaigns/conquest/conquest_page.h"

namespace kw::campaigns {

Conquest::Conquest(core::Game& game, ConquestPage& page) : manager(game, page) {
    // Replaces the page's default argument. The function keeps `this`, so the object must stay
    // where it is while the page polls.
    page.pollArgument = [this] { return intel.PollArgument(); };
}

}  // namespace kw::campaigns
