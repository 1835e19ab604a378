#pragma once

namespace kw::story {

constexpr int kDepartureTiers = 8;

/// The player's level at which a tier of the hero departure opens.
constexpr int TierLevel(int tier) { return tier == 1 ? 1 : 5 * tier + 5; }

constexpr bool IsTierOpen(int tier, int level) { return tier == 1 || level >= TierLevel(tier); }

/// Each tier owns ten achievement ids.
constexpr bool IsInTier(int achieveId, int tier) { return achieveId / 10 == 1000 + tier; }

}  // namespace kw::story
