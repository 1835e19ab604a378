#pragma once

#include <string_view>

#include "simulation/unit.h"

// The ways in which a unit is made to act. A null or unfit target is replaced by the skill's own choice.
namespace kw::simulation {

/// Uses the skill with all that follows from it. `iscounter` marks an answer to another unit's action.
/// With `isusemoulue` the cost is paid, and a skill that cannot be paid for becomes a normal attack.
void SkillUse(Unit& actor, const ZhandouSkill& skill, Unit* target, bool iscounter, bool isusemoulue);
/// Uses and pays for the unit's skill of that name, or its first skill when it has no such other.
void SkillUse(Unit& actor, std::string_view skillname, Unit* target, bool iscounter);
void NormalAttack(Unit& actor, Unit* target, bool iscounter);
/// The move of a confused unit: without a target, it strikes a teammate.
void HunluanAttack(Unit& actor, Unit* target);

/// Chooses and carries out the action of a computer unit.
void Ai(Unit& actor);

}  // namespace kw::simulation
