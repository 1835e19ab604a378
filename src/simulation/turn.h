#pragma once

#include "simulation/unit.h"

// What happens around an action. A turn of the unit's own has all of it; a counter only what is marked "action".
namespace kw::simulation {

/// Gives every unit the bonus that its skills and soul grant at the start, and records "gamestart".
void OpenBattle(Battlefield& field, const Unit& first);
/// Before each step: renews every unit's answers and the buffs that follow the wounds.
void RefreshUnits(Battlefield& field);

/// The tick at the start of the unit's own turn.
void ZhenhuiheAtBeforeBuffDetime(Unit& unit);
/// Before each action: heals over time, dispels and the record "atbefore".
void AtbeforeAction(Unit& actor);
/// The tick at the end of a turn; a fallen unit has none.
void BuffDeTime(Unit& unit);
/// After the unit's own turn.
void TrueTurnAfterAction(Unit& actor);
/// After each action: passives, the record "atafter" and perhaps an extra turn.
void AtafterAction(Unit& actor);

}  // namespace kw::simulation
