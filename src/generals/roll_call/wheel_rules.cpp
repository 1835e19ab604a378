/*
 * Reads a slot's text into a WheelFragment and works out its steps and its number of fragments.
 */
#include "generals/roll_call/wheel_rules.h"

#include "base/fields.h"
#include "base/lookup.h"
#include "base/text.h"

namespace kw::generals {
namespace {

struct Prize {
    std::string_view rarity;
    int count;
};

constexpr Prize kPrizes[] = {{"SSR", 1}, {"SR", 2}, {"R", 3}, {"N", 4}};
constexpr int kUpFactor = 3;

}  // namespace

WheelFragment::WheelFragment(std::string_view text) {
    const Fields fields(text, ',');
    fields.ReadFrom(0, name, rarity);
    if (fields.Has(2)) bonus = fields.Text(2);
}

int WheelFragment::BonusSteps() const {
    const int direction = bonus.starts_with('A') ? 1 : bonus.starts_with('B') ? -1 : 0;
    // Only the last character counts, so a bonus moves the light nine slots at most; without a
    // digit there it gives 0.
    return direction == 0 ? 0 : direction * TryParseInt(LastCharacter(bonus)).value_or(0);
}

int WheelFragment::Count() const {
    const Prize* prize = FindRow(kPrizes, &Prize::rarity, rarity);
    // An unlisted rarity counts as 1. An "SR" on "UP" gives 2 * 3 = 6.
    return (prize ? prize->count : 1) * (bonus == "UP" ? kUpFactor : 1);
}

}  // namespace kw::generals
