#pragma once

#include "simulation/hit.h"

// The actions that other units take in the middle of a skill use. Each is complete before the use goes on.
namespace kw::simulation {

/// Before a normal attack or 联击: teammates may strike the same target first.
void BringInTeamMates(Unit& actor, const ZhandouSkill& skill, Unit* target);
/// After a skill that cost points: whoever marked the actor strikes it.
void CheckJiangji(Unit& actor, const ZhandouSkill& skill);
/// After a damage skill: everyone that it provoked answers the actor.
void AnswerTheActor(Unit& actor, const Answers& answers);
/// The defender's counterattack.
void Fanji(Unit& attacker, Unit& defender);
/// A unit with a dragon-guard passive makes its free area strike at once.
void BeAttackBeidongSkillXiaoguo(Unit& unit);
/// At the end of a skill use: the dead who still hold a buff rise, with troops that depend on the actor.
void RaiseTheMarked(Unit& actor);

}  // namespace kw::simulation
