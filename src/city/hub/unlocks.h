#pragma once

#include <limits>

namespace kw::core {
class KWManager;
}

namespace kw::city {

/// Opens a feature: either that many chapters of the war-chess main line, or that level.
struct Unlock {
    static constexpr int kNever = std::numeric_limits<int>::max();
    static constexpr int kVeteranLevel = 40;

    int chapters = kNever;
    int level = kVeteranLevel;

    bool IsMet(const core::KWManager& state) const;
};

namespace unlock {

constexpr Unlock kGenerals{2}, kRecruiting{5}, kSecondary{6}, kShop{8}, kHeroStories{8}, kGarrison{9};
constexpr Unlock kTrials{10}, kTalents{10}, kDrillHall{11}, kAlliance{};
constexpr Unlock kGuideTasks{.chapters = 6, .level = Unlock::kNever};
constexpr Unlock kGathering{.level = 10};

}  // namespace unlock

}  // namespace kw::city
