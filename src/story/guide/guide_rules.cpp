/*
 * Answers questions about guide chains and the hero treasure from the state passed in, and keeps
 * nothing itself. What was bought or claimed is read from item counts: the bare treasure name
 * stands for the purchase, the name with a tier appended for the claim of that tier.
 */
#include "story/guide/guide_rules.h"

#include "base/log.h"
#include "base/lookup.h"
#include "core/records/yindao_task_chain.h"
#include "core/state/kw_manager.h"

namespace kw::story {
namespace {

// Without a tier it counts 英雄宝藏, with "初级" it counts 英雄宝藏初级.
int TreasureCount(const core::KWManager& state, std::string_view tier = "") {
    return state.GetDaojuNumByName(std::string("英雄宝藏").append(tier));
}

}  // namespace

bool IsLocked(const core::YindaoTaskChain& chain) { return !chain.IsGrowth() && chain.status == status::kLocked; }

bool HasButtonBadge(const core::YindaoTaskChain& chain) {
    if (IsLocked(chain)) return false;
    // Either may be null, hence the tests below. The first task earns a badge already while it
    // runs, the current one only once it can be claimed.
    const auto first = ElementOr(chain.tasks, 0), current = chain.CurrentTask();
    return (first && IsOneOf(first->status, status::kRunning, status::kClaimable)) ||
           (current && current->status == status::kClaimable) || chain.status == status::kClaimable;
}

bool IsShowYindaoTanhao(const core::KWManager& state) {
    LogDebug("checkshowyindaotanhao:{}", state.yindaotaskchains.size());
    return std::ranges::any_of(state.yindaotaskchains, [](const auto& chain) {
        LogDebug("{}  {}", chain->chainname, chain->status);
        return chain->istanhao();
    });
}

bool HasChallengeBadge(const core::KWManager& state) {
    return std::ranges::any_of(state.yindaotaskchains,
                               [](const auto& chain) { return !chain->IsGrowth() && chain->istanhao(); });
}

bool IsTreasureBought(const core::KWManager& state) { return TreasureCount(state) == 1; }

bool IsClaimed(const TreasureTier& tier, const core::KWManager& state) { return TreasureCount(state, tier.chain) == 1; }

// A tier needs the purchase, no item of its own yet, and a chain whose status is claimed; a chain
// that is merely claimable is not enough, and a missing one does not count.
bool HasYXBZCanGet(const core::KWManager& state) {
    return IsTreasureBought(state) && std::ranges::any_of(kTreasureTiers, [&](const TreasureTier& tier) {
               const auto chain = state.GetTaskChain(tier.chain);
               return TreasureCount(state, tier.chain) == 0 && chain && chain->status == status::kClaimed;
           });
}

}  // namespace kw::story
