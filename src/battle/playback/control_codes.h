#pragma once

#include <string_view>

namespace kw::core {
struct ZhandouAction;
}

namespace kw::battle {

class ZhandouManager;

/// Plays an action of type "dead": the death of the unit at its position, or the control code that stands there.
void PlayDeathOrCode(ZhandouManager& screen, const core::ZhandouAction& action);
/// The playback stays on such an action, and so leaves the actions after it in the queue.
bool KeepsFollowers(const core::ZhandouAction& action);

/// Sets the charge of four skills for each entry of a position and four counters.
void SetCooldowns(ZhandouManager& screen, std::string_view entries, char betweenEntries, char betweenFields);

}  // namespace kw::battle
