/*
 * Holds the prices, limits and captions of training and promotion as functions that only read the
 * general and the state, so that pages checking a rule and pages showing it get the same answer.
 */
#include "generals/training/training_rules.h"

#include <algorithm>

#include "base/text.h"
#include "core/state/kw_manager.h"

namespace kw::generals {
namespace {

using core::Wujiang;

constexpr int kLastStage = 7;

}  // namespace

// Two stars give level 20, five give 50.
int StarUpLevel(const Wujiang& general) { return 10 * general.star; }

// Whole-number division: 1003 experience costs 250 gold, and less than 4 costs nothing.
int LevelUpGold(const Wujiang& material) { return material.GetPeiyangExp() / 4; }

int StarUpGold(const Wujiang& material) { return 10000 * material.star; }

// The cap is read before the star is gained, so a cap of 30 is announced as 35.
std::string StarUpEffect(const Wujiang& general) {
    return general.star == kMostStars ? "已经达到星级上限" : fmt::format("等级上限将提升为{}", general.LevelCap() + 5);
}

bool IsFullyPromoted(const Wujiang& general) { return general.SpecialSkillStage(1) == kLastStage; }

std::string_view PromotionCaption(const Wujiang& general) { return IsFullyPromoted(general) ? "回收记忆" : "晋升"; }

std::string StageText(const Wujiang& general) { return fmt::format("{}阶", general.SpecialSkillStage(1)); }

bool HasSpareFragments(const core::KWManager& state) {
    return std::ranges::any_of(state.wujiangs, [&](const auto& general) {
        // The faction is tested too, so fragments of a general without one do not count as spare.
        return !general->zhenying.empty() && IsFullyPromoted(*general) &&
               state.userziyuan->GetSuipianNumByWjid(general->wujiangid) > 0;
    });
}

PromotionProgress PromotionProgress::AsListed(const core::KWManager& state, const Wujiang& general) {
    return {state.userziyuan->GetSuipianNumByWjid(general.wujiangid),
            IsFullyPromoted(general) ? 0 : kFragmentsPerPromotion};
}

// Differs from AsListed only in `needed`; the fragments held are reported even when none are
// needed.
PromotionProgress PromotionProgress::Of(const core::KWManager& state, const Wujiang& general) {
    PromotionProgress progress = AsListed(state, general);
    if (general.zhenying.empty()) progress.needed = 0;
    return progress;
}

std::string PromotionProgress::Text() const { return fmt::format("碎片 {}/{}", held, needed); }

}  // namespace kw::generals
