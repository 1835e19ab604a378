#pragma once

#include <string>
#include <vector>

#include "base/fields.h"

namespace kw::core {
class KWManager;
struct Task;
struct ZhujueTianfuTreeNode;
}  // namespace kw::core

namespace kw::city {

/// Whether a yearly pack, priced in soul stones and not sold out, has yet to be looked at.
bool HasNewPack(const core::KWManager& state);
bool HasNewEvent(const core::KWManager& state);

/// Whether the talent lights the badge once it can be raised: only the sword's do, from their tree level on.
bool IsWatchedTalent(const core::ZhujueTianfuTreeNode& node, const core::KWManager& state);

bool HasClaimableTask(const core::KWManager& state);
bool HasClaimableAchievement(const core::KWManager& state);
/// Whether a reward of the hero's journey is earned and within the player's level.
bool HasClaimableJourneyReward(const core::KWManager& state);

}  // namespace kw::city
