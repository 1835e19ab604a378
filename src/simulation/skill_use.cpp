/*
 * Carries a skill from request to effect. The public entries settle on a skill and a target and
 * hand both to Use, which counts the use, lets teammates join, replaces an unfit target and
 * dispatches by the skill's type. Use calls itself once more when a normal attack stands in for a
 * skill the actor cannot pay for. Counters on the battlefield tie nested uses together, so the
 * bound holds for the whole chain.
 */
#include "simulation/skill_use.h"

#include "base/log.h"
#include "base/lookup.h"
#include "simulation/cast.h"
#include "simulation/follow_ups.h"
#include "simulation/targeting.h"
#include "simulation/turn.h"

namespace kw::simulation {
namespace {

/// Counts one skill use among those that a single action sets off.
/// The bound is on their number, not only their depth: a side full of 临机应变 branches faster than chance ends it.
class ChainLink {
public:
    explicit ChainLink(Battlefield& field) : field_(field) {
        // The outermost use finds no open use and restarts the total. The destructor lowers only
        // openSkillUses, so uses that have already ended still count towards the chain.
        if (field_.openSkillUses++ == 0) field_.chainedSkillUses = 0;
        ++field_.chainedSkillUses;
    }
    ~ChainLink() { --field_.openSkillUses; }
    ChainLink(const ChainLink&) = delete;
    ChainLink& operator=(const ChainLink&) = delete;

    bool IsTooMany() const { return field_.chainedSkillUses > kLongestChain; }

private:
    static constexpr int kLongestChain = 500;

    Battlefield& field_;
};

/// What becomes of a skill's cost.
enum class Cost { Waived, PaidOrAttack, PaidOrNothing };

const ZhandouSkill& SkillNamed(const Unit& unit, std::string_view skillname) {
    // The first skill is not searched because it is the fallback. The result refers into the unit
    // and lives no longer than it.
    for (const ZhandouSkill* skill : {&unit.skill2, &unit.skill3, &unit.skillsp}) {
        if (skill->skillname == skillname) return *skill;
    }
    return unit.skill1;
}

Unit* Aim(Unit& actor, std::string_view type, Unit* target) {
    // A revival keeps only a fallen target, where the other types keep only a living one.
    if (type == "fuhuo") return target && !target->IsAlive() ? target : GetARandomDeadSelf(actor);
    if (target && target->IsAlive()) return target;
    return IsOneOf(type, "dantidmg", "aoedmg", "chaofeng") ? GetARandomEnemy(actor) : GetHpminSelf(actor);
}

bool Dispatch(const Cast& cast) {
    if (cast.skill.type == "dantidmg") return UseSingleTargetSkill(cast);
    if (cast.skill.type == "aoedmg") return UseAreaSkill(cast);
    UseSupportSkill(cast);
    return true;
}

void Use(Unit& actor, const ZhandouSkill& skill, Unit* target, bool iscounter, Cost cost) {
    const ChainLink link(actor.field);
    // The 501st use of a chain stops here, before any healing, cost or record of its own.
    if (link.IsTooMany()) return;
    if (iscounter) AtbeforeAction(actor);
    // Judged before the teammates join, so nothing they do changes the verdict.
    const bool affordable = cost == Cost::Waived || actor.CanUseSkill(skill);
    BringInTeamMates(actor, skill, target);
    target = Aim(actor, skill.type, target);
    if (!target) return LogDebug("notarget");
    if (affordable) {
        if (!Dispatch({actor.field, actor, skill, *target, iscounter})) return;
    } else if (cost == Cost::PaidOrAttack) {
        // PaidOrNothing ends the recursion after one step: if the attack cannot be paid for
        // either, nothing is struck. It is not passed on as a counter, so AtbeforeAction does not
        // run twice.
        Use(actor, SkillNamed(actor, actor.skill1.skillname), GetARandomEnemy(actor), false, Cost::PaidOrNothing);
    }
    RaiseTheMarked(actor);
}

}  // namespace

void SkillUse(Unit& actor, const ZhandouSkill& skill, Unit* target, bool iscounter, bool isusemoulue) {
    Use(actor, skill, target, iscounter, isusemoulue ? Cost::PaidOrAttack : Cost::Waived);
}

void SkillUse(Unit& actor, std::string_view skillname, Unit* target, bool iscounter) {
    SkillUse(actor, SkillNamed(actor, skillname), target, iscounter, true);
}

void NormalAttack(Unit& actor, Unit* target, bool iscounter) {
    SkillUse(actor, actor.skill1.skillname, target ? target : GetARandomEnemy(actor), iscounter);
}

void HunluanAttack(Unit& actor, Unit* target) {
    // With no other teammate alive this passes null, and Aim then chooses by the type of the first
    // skill.
    SkillUse(actor, actor.skill1.skillname, target ? target : GetARandomSelf(actor, false), false);
}

}  // namespace kw::simulation
