/*
 * Builds the gains of a finished battle or map, either from a delimited text or from the current
 * map in the state. Both ways share ReadRewards and match ids against the player's own generals,
 * so others are left out. The grade table and the tutorial rule are separate lookups for the
 * result page.
 */
#include "battle/result/battle_result.h"

#include "base/log.h"
#include "base/lookup.h"
#include "core/records/map_info.h"
#include "core/state/kw_manager.h"

namespace kw::battle {
namespace {

// Fields 0 to 2 hold the experience, the gold and the rewards; the ids start after them.
constexpr int kFirstGeneralField = 3;

constexpr MapGrade kGrades[] = {{"S", 3, "25%"}, {"A", 2, "20%"}, {"B", 1, "15%"}, {"D", 0, ""}};
// Stands for "C" and also for a grade that the table does not know.
constexpr MapGrade kPlainGrade{"C", 0, "10%"};

/// A record that cannot be read costs only its own cell.
std::vector<core::Reward> ReadRewards(int gold, const std::vector<std::string>& records) {
    std::vector<core::Reward> rewards;
    if (gold > 0) rewards.push_back({"金币", gold});
    for (const std::string& record : records) {
        if (!record.empty()) Attempt("Reading a reward", [&] { rewards.push_back(core::Reward::FromRecord(record)); });
    }
    return rewards;
}

}  // namespace

BattleResult BattleResult::FromText(const core::KWManager& state, std::string_view text) {
    const Fields fields(text, '|');
    BattleResult result{fields.Int(0), {}, ReadRewards(fields.Int(1), Split(fields.View(2), '&'))};
    // The generals come out in the order of the player's own list, not in that of the text.
    for (const auto& general : state.wujiangs) {
        const bool fought = std::find(fields.begin() + kFirstGeneralField, fields.end(), general->id) != fields.end();
        if (fought) result.generals.push_back(general);
    }
    return result;
}

BattleResult BattleResult::FromMap(const core::KWManager& state, std::optional<int> teamcode) {
    const auto map = state.currentMap;
    if (!map) return {};
    BattleResult result{map->exp, {}, ReadRewards(map->gold, map->items)};
    for (const auto& unit : map->zhujues) {
        if (teamcode && unit->teamcode != *teamcode) continue;
        if (const auto general = state.GetWujiangById(unit->id)) result.generals.push_back(general);
    }
    return result;
}

const MapGrade& MapGrade::Of(std::string_view grade) {
    const MapGrade* row = FindRow(kGrades, &MapGrade::name, grade);
    return row ? *row : kPlainGrade;
}

bool ResumesTutorialAfterBattle(int step, int storyStep) {
    // Step 6 depends on the story as well: 6 with 4 resumes, 6 with 3 does not, and 9 resumes
    // whatever the story step is.
    return IsOneOf(step, 4, 7, 9, 11) || (step == 6 && IsOneOf(storyStep, 2, 4, 6, 8));
}

}  // namespace kw::battle
