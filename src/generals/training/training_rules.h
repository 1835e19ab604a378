#pragma once

#include <string>
#include <string_view>

namespace kw::core {
class KWManager;
struct Wujiang;
}  // namespace kw::core

namespace kw::generals {

inline constexpr int kMostStars = 6;
inline constexpr int kFragmentsPerPromotion = 50;

/// The level at which, and only at which, he can gain a star.
int StarUpLevel(const core::Wujiang& general);
/// The gold that feeding one general costs, for experience and for a star.
int LevelUpGold(const core::Wujiang& material);
int StarUpGold(const core::Wujiang& material);
std::string StarUpEffect(const core::Wujiang& general);

/// His special skill can rise no further, so his spare fragments can be recycled.
bool IsFullyPromoted(const core::Wujiang& general);
std::string_view PromotionCaption(const core::Wujiang& general);
/// "3阶".
std::string StageText(const core::Wujiang& general);
/// Whether any fully promoted officer has fragments left over.
bool HasSpareFragments(const core::KWManager& state);

/// The fragments on the way to a general's next promotion.
struct PromotionProgress {
    int held = 0, needed = 0;

    /// Nothing is needed at the last stage, or by a general without a faction.
    static PromotionProgress Of(const core::KWManager& state, const core::Wujiang& general);
    /// As a rebuilt list shows it: it asks fragments of those without a faction too.
    static PromotionProgress AsListed(const core::KWManager& state, const core::Wujiang& general);

    std::string Text() const;
};

}  // namespace kw::generals
