/*
 * Answers whether something in the player's state deserves a mark: a new pack, an unseen event, a
 * talent worth watching or a reward to claim. The functions only read the state and do not depend
 * on one another. Achievements and journey rewards share one list and are told apart by id, with
 * kLastAchievementId as the border.
 */
#include "city/hub/badge_rules.h"

#include "base/log.h"
#include "base/lookup.h"
#include "city/shop/goods.h"
#include "city/tasks/task_rules.h"
#include "core/records/achieve.h"
#include "core/records/huodonginfo.h"
#include "core/records/task.h"
#include "core/records/zhujue_tianfu_tree_node.h"
#include "core/state/kw_manager.h"

namespace kw::city {
namespace {

struct TalentTier {
    std::string_view name;
    int treeLevel;
};

constexpr TalentTier kTalentTiers[] = {{"强化进攻*剑", 5}, {"高级进攻*剑", 8}, {"专家进攻*剑", 12}};

/// The journey's rewards come in steps of ten ids; those between the first and the next step are recharge rewards.
constexpr int kJourneyStep = 10, kLevelsPerStep = 5;

bool IsJourneyRewardOpen(int id, int level) {
    if (id < kLastAchievementId) return false;
    // Counted from the border id, offset 0 needs level 5, offsets 1 to 9 never open here, offsets
    // 10 to 19 need level 1, and offset 25 is step 2 and needs level 15.
    const int step = (id - kLastAchievementId) / kJourneyStep;
    if (step == 0 && id != kLastAchievementId) return false;
    return level >= (step == 1 ? 1 : (step + 1) * kLevelsPerStep);
}

}  // namespace

bool HasNewPack(const core::KWManager& state) {
    return std::ranges::any_of(state.tasks, [&](const auto& goods) {
        // Packs sit in the same list as tasks, and one bought up to its limit no longer counts.
        return IsPack(*goods) && goods->tasknum < goods->tasknummax && IsUnseenOffer(*goods, state.shoptanhaos);
    });
}

bool HasNewEvent(const core::KWManager& state) {
    return std::ranges::any_of(state.huodonginfo,
                               [&](const auto& event) { return !IsIn(event->name, state.huodongtanhaos); });
}

bool IsWatchedTalent(const core::ZhujueTianfuTreeNode& node, const core::KWManager& state) {
    // A sword talent in the table waits for its tree level, such as 8 for the second row; one
    // outside the table is watched at once.
    const TalentTier* tier = FindRow(kTalentTiers, &TalentTier::name, node.name);
    return node.pro == "剑" && (!tier || state.GetTianfuTreeLv("剑等级") >= tier->treeLevel);
}

bool HasClaimableTask(const core::KWManager& state) {
    return std::ranges::any_of(state.tasks, [](const auto& task) { return IsDaily(*task) && task->IsClaimable(); });
}

bool HasClaimableAchievement(const core::KWManager& state) {
    bool found = false;
    // Walks the whole list instead of stopping at the first match, so that every claimable
    // achievement is logged.
    for (const auto& achievement : state.achieves) {
        if (achievement->id >= kLastAchievementId || !achievement->IsClaimable()) continue;
        LogDebug("{}", achievement->name);
        found = true;
    }
    return found;
}

bool HasClaimableJourneyReward(const core::KWManager& state) {
    return std::ranges::any_of(state.achieves, [&](const auto& reward) {
        return reward->IsClaimable() && IsJourneyRewardOpen(reward->id, state.userziyuan->lv);
    });
}

}  // namespace kw::city
