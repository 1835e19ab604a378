/*
 * Runs the strikes that other units make around one skill use. Before the blow teammates may join
 * in; afterwards AnswerTheActor works through the lists that the hits filled in Answers, while
 * CheckJiangji and RaiseTheMarked deal with marks and the dead. These strikes go back into
 * SkillUse or NormalAttack, so they can nest. The counters and flags on the units that limit the
 * answers are therefore changed before the nested strike starts.
 */
#include "simulation/follow_ups.h"

#include "base/lookup.h"
#include "simulation/battlefield.h"
#include "simulation/buffs.h"
#include "simulation/healing.h"
#include "simulation/skill_use.h"
#include "simulation/targeting.h"

namespace kw::simulation {
namespace {

constexpr int kFollowUpChance = 30;

/// A free skill with the strength of the unit's passive.
ZhandouSkill AnswerSkill(const Unit& unit, std::string_view name, std::string_view type, std::string_view smalltype) {
    ZhandouSkill skill;
    skill.skillname = name;
    skill.type = type;
    skill.smalltype = smalltype;
    skill.dmg = unit.skill2.dmg;
    return skill;
}

void StrikeAsDragonGuard(Unit& unit, Unit* target) {
    SkillUse(unit, AnswerSkill(unit, "真龙护体", "aoedmg", unit.skill2.smalltype), target, false, true);
}

void AnswerAsBodyguard(Unit& actor, int position) {
    Unit* guard = position >= 1 ? actor.field.GetWJByPoscode(position) : nullptr;
    if (!guard || !guard->IsCanAt() || guard->isJiuzhu) return;
    // Set before the strike, so that a nested use which comes back here finds the guard already
    // spent.
    guard->isJiuzhu = true;
    SkillUse(*guard, guard->skill1, &actor, true, true);
}

void AnswerWithCourage(Unit& actor, Unit& unit) {
    if (!unit.IsAlive() || unit.hunshennum < 1) return;
    --unit.hunshennum;
    AdDanqi(unit, 1, 4);
    unit.field.Record("buff", unit, unit.skill2.skillname);
    Fanji(actor, unit);
}

void AnswerAsAzureDragon(Unit& actor, Unit& unit) {
    if (!unit.IsAlive() || unit.qinglongnum < 1) return;
    --unit.qinglongnum;
    Fanji(actor, unit);
}

void AnswerAsDragonGuard(Unit& unit) {
    if (!unit.IsAlive() || unit.iszhenlong) return;
    unit.iszhenlong = true;
    StrikeAsDragonGuard(unit, GetARandomEnemy(unit));
}

}  // namespace

void BringInTeamMates(Unit& actor, const ZhandouSkill& skill, Unit* target) {
    Battlefield& field = actor.field;
    if (skill.needcp == 0 && skill.skillname == actor.skill1.skillname) {
        const auto isQuickWitted = [&](const Unit& unit) {
            return unit.HasPassiveNamed("临机应变") && &unit != &actor && actor.IsTeamMate(unit);
        };
        // Life is tested in turn, as an earlier attack can end or restore it.
        for (Unit* mate : field.Select(isQuickWitted)) {
            if (mate->IsAlive() && field.Roll(kFollowUpChance)) SkillUse(*mate, mate->skill1.skillname, target, true);
        }
    }
    if (skill.skillname == "联击" && field.Roll(kFollowUpChance)) {
        if (Unit* mate = field.Pick(field.OtherLivingTeamMates(actor)))
            SkillUse(*mate, mate->skill1.skillname, target, true);
    }
}

void CheckJiangji(Unit& actor, const ZhandouSkill& skill) {
    if (skill.needcp < 1 || !actor.IsAlive() || !actor.Holds("jiangji")) return;
    // The buff's value is the position of the unit that gave it, as the jiangji rule in
    // passives.cpp stores it.
    Unit* marker = actor.field.GetWJByPoscode(actor.BuffValue("jiangji"));
    if (marker && marker->IsAlive()) SkillUse(*marker, marker->skill1, &actor, true, true);
}

// An earlier answer can kill or disable a unit that is still waiting, so its state is tested when
// its turn comes, not when it was listed. Duplicates count: a unit listed twice in danqis can
// spend two of its hunshennum.
void AnswerTheActor(Unit& actor, const Answers& answers) {
    AnswerAsBodyguard(actor, answers.jiuzhupos);
    for (Unit* unit : answers.huangtians) {
        if (unit->IsCanAt())
            SkillUse(*unit, AnswerSkill(*unit, "黄天当立", "dantidmg", "1duanxuanyun"), &actor, true, true);
    }
    for (Unit* unit : answers.dikangdanqis) {
        // These units have merely resisted a control, so passive and roll are checked here; those
        // in danqis passed both when they were hit.
        if (unit->HasPassiveNamed("浑身是胆") && actor.field.Roll(kFollowUpChance)) AnswerWithCourage(actor, *unit);
    }
    for (Unit* unit : answers.danqis) AnswerWithCourage(actor, *unit);
    for (Unit* unit : answers.qinglongs) AnswerAsAzureDragon(actor, *unit);
    for (Unit* unit : answers.zhenlongs) AnswerAsDragonGuard(*unit);
}

void Fanji(Unit& attacker, Unit& defender) {
    Battlefield& field = attacker.field;
    // A dead attacker stops the counter only if the battle is over. Otherwise the defender still
    // strikes, with a null target unless it is taunted.
    if (!defender.IsCanAttack() || (!attacker.IsAlive() && field.isOver())) return;
    Unit* target = attacker.IsAlive() ? &attacker : nullptr;
    if (defender.IsBeChaofeng()) target = field.GetWJByPoscode(defender.ChaofengPosc());
    NormalAttack(defender, target, true);
}

// Unlike AnswerAsDragonGuard, this neither tests nor sets iszhenlong, so it does not use up that
// answer.
void BeAttackBeidongSkillXiaoguo(Unit& unit) {
    if (unit.skill2.type == "beidong" && IsOneOf(unit.skill2.smalltype, "zhenlong", "zhenlong2", "zhenlong3")) {
        StrikeAsDragonGuard(unit, nullptr);
    }
}

void RaiseTheMarked(Unit& actor) {
    Battlefield& field = actor.field;
    // A copy, as the blow of one who rises can take a unit off the list.
    for (const Units units = field.wujiangs; Unit * unit : units) {
        if (unit->IsAlive() || unit->buffs.empty() || !IsIn(unit, field.wujiangs)) continue;
        // A fifth of the actor's maximum before the critical roll: 5000 gives 1000. GetHuifu is
        // not applied, so a healing reduction on the fallen unit changes nothing.
        const int amount = RollHeal(actor, actor.hpmaxnow / 5).amount;
        Fuhuo(amount, *unit);
        // Spends the mark. It has to come before the skill below, or buffs gained there would be
        // wiped too.
        unit->buffs.clear();
        field.Record("fuhuodanti", *unit, unit->skill2.skillname, AmountText(*unit, amount));
        if (unit->HasPassiveNamed("再起")) SkillUse(*unit, unit->skill3, GetARandomEnemy(*unit), false, false);
    }
}

}  // namespace kw::simulation
