#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "core/widgets/reward.h"

namespace kw::core {
class KWManager;
struct Wujiang;
}  // namespace kw::core

namespace kw::battle {

/// What a battle or an exploration map brought.
struct BattleResult {
    /// From "experience|gold|reward&reward…|general id|…".
    static BattleResult FromText(const core::KWManager& state, std::string_view text);
    /// From the current map; with a team code, only that team's generals count.
    static BattleResult FromMap(const core::KWManager& state, std::optional<int> teamcode);

    int exp = 0;
    Records<core::Wujiang> generals;
    /// The gold comes first.
    std::vector<core::Reward> rewards;
};

/// The grade of an exploration map.
struct MapGrade {
    static constexpr int kMostStars = 3;
    static const MapGrade& Of(std::string_view grade);

    std::string_view name;
    int stars;
    /// Empty when it gives none.
    std::string_view bonus;
};

/// Whether a tutorial goes on in the city after a battle, by the counts of "引导" and "引导主线".
bool ResumesTutorialAfterBattle(int step, int storyStep);

}  // namespace kw::battle
