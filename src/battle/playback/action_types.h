#pragma once

namespace kw::battle {

class ZhandouManager;

/// Takes the head of the queue, with its followers, and plays it. One that cannot be played is logged and dropped.
void PlayNextAction(ZhandouManager& screen);

}  // namespace kw::battle
