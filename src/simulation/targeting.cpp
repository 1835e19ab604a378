/*
 * Finds targets by filtering the battlefield's units by side and by whether they live, then
 * picking one at random or the one with the smallest share of troops left. The choices change
 * nothing on the units, and callers must be ready for null or an empty list.
 */
#include "simulation/targeting.h"

#include "base/numbers.h"
#include "simulation/battlefield.h"

namespace kw::simulation {
namespace {

// Lies above the share of a full unit, which is 1, so that an unhurt unit can be chosen too.
constexpr float kAnyShare = 2;

/// Choices go by the engine's kind of battle, where IsTeamMate goes by the screen's.
bool IsOnSideOf(const Unit& chooser, const Unit& unit) {
    // Sides are compared by IsEnemySide for an enemy chooser or in PvE. Only otherwise must the
    // team codes match.
    if (chooser.IsEnemySide() || chooser.field.IsPve()) return chooser.IsEnemySide() == unit.IsEnemySide();
    return chooser.teamcode == unit.teamcode;
}

Units Living(const Unit& chooser, bool ownSide) {
    return chooser.field.Select(
        [&](const Unit& unit) { return unit.IsAlive() && IsOnSideOf(chooser, unit) == ownSide; });
}

Units Fallen(const Unit& chooser) {
    return chooser.field.Select([&](const Unit& unit) { return !unit.IsAlive() && IsOnSideOf(chooser, unit); });
}

Units Without(const Unit& chooser, Units units) {
    std::erase(units, &chooser);
    return units;
}

/// The first unit with the least share of its troops left, if that is below the bound.
Unit* MostWounded(const Units& units, int Unit::*full, float bound) {
    Unit* choice = nullptr;
    for (Unit* unit : units) {
        const float share = Ratio(unit->hpnow, unit->*full);
        // The bound drops to the best share so far, and an equal share does not replace it: of
        // 0.6, 0.4 and 0.4 the second wins.
        if (share >= bound) continue;
        choice = unit;
        bound = share;
    }
    return choice;
}

}  // namespace

Unit* GetARandomEnemy(const Unit& chooser) { return chooser.field.Pick(Living(chooser, false)); }

Unit* GetARandomSelf(const Unit& chooser, bool containself) {
    return chooser.field.Pick(containself ? Living(chooser, true) : Without(chooser, Living(chooser, true)));
}

// A chooser that has itself fallen is left out.
Unit* GetARandomDeadSelf(const Unit& chooser) { return chooser.field.Pick(Without(chooser, Fallen(chooser))); }

Unit* GetHpminSelf(const Unit& chooser) { return MostWounded(Living(chooser, true), &Unit::hpmaxnow, kAnyShare); }

Unit* GetDeadSelf(const Unit& chooser) { return MostWounded(Fallen(chooser), &Unit::hpmaxnow, 1); }

Units GetMinHpList(const Unit& chooser) {
    Units candidates = chooser.field.OtherLivingTeamMates(chooser);
    Units wounded;
    // Each round moves one unit across, so the loop stops at half, rounded up: four candidates
    // give two, five give three.
    while (wounded.size() < candidates.size()) {
        // Measured against hp, where the single choices above use hpmaxnow.
        Unit* worst = MostWounded(candidates, &Unit::hp, kAnyShare);
        if (!worst) break;
        std::erase(candidates, worst);
        wounded.push_back(worst);
    }
    return wounded;
}

}  // namespace kw::simulation
