/*
 * Turns the text of an item's levels into the effect, condition and costs of one step. ShownStep
 * picks the level, StepTo cuts out its entry, and the factories give the fields their meaning,
 * which differs between kinds of item.
 */
#include "campaigns/conquest/base/level_steps.h"

#include "base/lookup.h"

namespace kw::campaigns {
namespace {

constexpr int kEntryFields = 7;

/// The fields of the step to that level from the one below.
std::vector<std::string> StepTo(const ShangluoItem& item, std::int64_t level) {
    // Levels count from one and entries from zero: the step to level 3 is entry 2.
    std::vector<std::string> fields = Split(ElementOr(Split(item.desc, 'X'), level - 1), 'x');
    // Pads a short entry with blanks, which keeps the fixed indexes up to 6 in range.
    fields.resize(kEntryFields);
    return fields;
}

std::vector<std::string> ShownStep(const ShangluoItem& item) {
    return StepTo(item, item.IsAtTop() ? item.num : item.num + 1);
}

}  // namespace

LevelStep LevelStep::OfTraining(const ShangluoItem& item) {
    const std::vector<std::string> step = ShownStep(item);
    // Without copper and condition the pairs start at field 1 instead of 3. The blank first cost
    // keeps them in second and third place.
    if (item.type == "bingfa") return {step[0], "", {{{}, {step[1], step[2]}, {step[3], step[4]}}}};
    return {step[0], step[1], {{{"铜", step[2]}, {step[3], step[4]}, {step[5], step[6]}}}};
}

LevelStep LevelStep::OfTechnology(const ShangluoItem& item) {
    const std::vector<std::string> step = ShownStep(item);
    return {step[0], "", {{{"将魄", step[1]}, {"王魄", step[2]}, {"科技点", step[3]}}}};
}

// A blank item passes, while a named one whose amount can't be parsed counts as out of reach.
bool LevelStep::IsAffordable(const Holdings& held) const {
    return std::ranges::all_of(costs, [&](const LevelCost& cost) {
        const std::optional<int> amount = TryParseInt(cost.amount);
        return cost.item.empty() || (amount && held(cost.item) >= *amount);
    });
}

// Level 0 has no entry of its own, since its index would be -1.
std::string CurrentEffect(const ShangluoItem& item) { return item.num == 0 ? "无" : StepTo(item, item.num)[0]; }

}  // namespace kw::campaigns
