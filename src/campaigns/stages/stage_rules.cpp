/*
 * Works out what a stage's description lists. The stage's comma-separated text is read first, and
 * the battle mode then replaces or adds facts, using the floor and relic numbers in the shared
 * state.
 */
#include "campaigns/stages/stage_rules.h"

#include <array>

#include "base/fields.h"
#include "base/lookup.h"
#include "core/state/game_values.h"

namespace kw::campaigns {
namespace {

constexpr std::array<std::string_view, 13> kNumerals{"一", "二", "三", "四",   "五",   "六",  "七",
                                                     "八", "九", "十", "十一", "十二", "十三"};
constexpr int kFirstEffectFloor = 6, kTopFloor = 13;

int AncientLandLevel(int floor) {
    constexpr std::array kFromTenthFloor{62, 65, 70};
    // Floors 10 to 12 take their level from the table and the others from the formula: floor 9
    // needs 60, floor 10 needs 62 and floor 13 needs 80.
    return ElementOr(kFromTenthFloor, floor - 10, 5 * floor + 15);
}

void AddAncientLandFacts(StageFacts& facts, int relic, int floor) {
    facts.needlv = std::to_string(AncientLandLevel(floor));
    facts.grain = floor == kTopFloor ? "120" : "30";
    facts.dropGrade = floor <= 2 ? "R" : floor <= 5 ? "SR" : "SSR";
    if (floor >= kFirstEffectFloor)
        facts.drops.push_back(relic == 4 ? "特效*一" : relic == 2 ? "特效*三" : "特效*一三");
}

}  // namespace

std::string_view GetSTr(int number) { return ElementOr(kNumerals, number - 1); }

// Fields from firstDrop onward are drops, and empty ones are skipped: "12,a,,b" with firstDrop 1
// gives a and b. An empty first field is read as "0".
StageFacts ReadStageFacts(std::string_view info, int firstDrop) {
    const Fields fields(info, ',');
    StageFacts facts{fields.View(0).empty() ? "0" : fields.Text(0), "20", {}, {}};
    for (int index = firstDrop; index < fields.Count(); ++index) {
        if (!fields.View(index).empty()) facts.drops.push_back(fields.Text(index));
    }
    return facts;
}

StageFacts FactsOfStage(std::string_view info, const core::GameValues& values) {
    StageFacts facts = ReadStageFacts(info, 1);
    // The level read from the text is replaced here: floor 4 of a shrine needs 30.
    if (values.zhandoutype == "juexing") facts.needlv = std::to_string(5 * values.zhangjienow + 10);
    if (values.zhandoutype == "jianghun") AddAncientLandFacts(facts, values.piannow, values.zhangjienow);
    return facts;
}

}  // namespace kw::campaigns
