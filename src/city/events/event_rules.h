#pragma once

#include <string>

#include "base/fields.h"

namespace kw::core {
class KWManager;
struct Achieve;
struct Huodonginfo;
}  // namespace kw::core

namespace kw::city {

/// The events that are on, after the hero's journey while the player is on it.
Records<core::Huodonginfo> ListEvents(const core::KWManager& state);

/// Whether this is the recharge event and one of its rewards can be claimed.
bool HasRewardWaiting(const core::Huodonginfo& event, const core::KWManager& state);

/// What a recharge event's page shows.
struct RechargeProgress {
    std::string text;
    Records<core::Achieve> rewards;
};

RechargeProgress RechargeRewards(const core::KWManager& state);
RechargeProgress OpeningRechargeRewards(const core::KWManager& state);

}  // namespace kw::city
