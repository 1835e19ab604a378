/*
 * Picks one action for a unit from its points and its third skill, and takes it at once. Ai
 * compares the skill's cost with the points, then strikes normally, uses the skill on a wounded
 * unit, or lets kPlans choose by the skill's type. No state is kept here between calls.
 */
#include "simulation/rule_table.h"
#include "simulation/skill_use.h"
#include "simulation/targeting.h"

namespace kw::simulation {
namespace {

void Attack(Unit& actor) { NormalAttack(actor, nullptr, false); }

void UseThirdSkill(Unit& actor, Unit* target) { SkillUse(actor, actor.skill3.skillname, target, false); }

void UseOnEnemy(Unit& actor) { UseThirdSkill(actor, GetARandomEnemy(actor)); }

void UseOnWounded(Unit& actor) { UseThirdSkill(actor, GetHpminSelf(actor)); }

void UseOnSelf(Unit& actor) { UseThirdSkill(actor, &actor); }

void ConsiderHealing(Unit& actor) {
    // At full points this skill is held back while troops are at least 30% of the maximum: of
    // 1000, 300 still attacks and 299 uses the skill.
    const bool savesIt =
        actor.cp == Unit::kMostPoints && actor.skill3.skillname == "人中吕布" && actor.hpnow >= actor.hpmaxnow * 3 / 10;
    savesIt ? Attack(actor) : UseOnWounded(actor);
}

void ConsiderReviving(Unit& actor) {
    if (actor.skill3.smalltype != "taiping") return;
    Unit* fallen = GetDeadSelf(actor);
    fallen ? UseThirdSkill(actor, fallen) : Attack(actor);
}

/// By the kind of the third skill, for a unit with two or three points that can pay for it.
constexpr Rule<Unit> kPlans[] = {
    {"aoedmg", UseOnEnemy},      {"dantidmg", UseOnEnemy}, {"huifu", ConsiderHealing},
    {"fuhuo", ConsiderReviving}, {"latiao", UseOnSelf},    {"buff", UseOnSelf},
};

}  // namespace

void Ai(Unit& actor) {
    if (actor.cp > Unit::kMostPoints) return;
    if (actor.skill3.needcp > std::max(actor.cp, 1)) return Attack(actor);
    if (actor.cp <= 1) return UseOnWounded(actor);
    // A type without a row in kPlans leads to no action, so a new type needs its row.
    ApplyRule(kPlans, actor.skill3.type, actor);
}

}  // namespace kw::simulation
