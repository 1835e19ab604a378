#pragma once

#include "simulation/unit.h"

// A unit's choices of a target. Each gives null when nobody fits.
namespace kw::simulation {

Unit* GetARandomEnemy(const Unit& chooser);
Unit* GetARandomSelf(const Unit& chooser, bool containself);
Unit* GetARandomDeadSelf(const Unit& chooser);
/// The most wounded of the living on its side, itself included.
Unit* GetHpminSelf(const Unit& chooser);
Unit* GetDeadSelf(const Unit& chooser);
/// The more wounded half of its other living teammates, the worst first.
Units GetMinHpList(const Unit& chooser);

}  // namespace kw::simulation
