#pragma once

#include <array>
#include <string_view>

namespace kw::core {
class KWManager;
struct YindaoTaskChain;
}  // namespace kw::core

namespace kw::story {

/// The status of a guide task or of its chain.
namespace status {
constexpr std::string_view kLocked = "0", kRunning = "1", kClaimable = "2", kClaimed = "3";
}

/// Only a challenge is ever locked.
bool IsLocked(const core::YindaoTaskChain& chain);
/// The badge of a chain's own button, which has a rule of its own.
bool HasButtonBadge(const core::YindaoTaskChain& chain);
/// The badge of the hub's button.
bool IsShowYindaoTanhao(const core::KWManager& state);
bool HasChallengeBadge(const core::KWManager& state);

/// A tier of the hero treasure: the chain that earns it, and the word that claims it.
struct TreasureTier {
    std::string_view chain, word;
};

inline constexpr std::array kTreasureTiers{TreasureTier{"初级", "chuji"}, TreasureTier{"中级", "zhongji"},
                                           TreasureTier{"高级", "gaoji"}, TreasureTier{"主角", "zhujue"}};

bool IsTreasureBought(const core::KWManager& state);
bool IsClaimed(const TreasureTier& tier, const core::KWManager& state);
/// Whether some tier of the treasure can be claimed.
bool HasYXBZCanGet(const core::KWManager& state);

}  // namespace kw::story
