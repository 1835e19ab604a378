/*
 * Changes a hit according to the souls of the two units. Each table pairs a soul's name with a
 * rule, and the public functions look up the actor's or the victim's soul in the table for that
 * stage. The rules write their results into the Hit: damage, reflection, queued answers and the
 * flags that tell whose soul fired. Some also act on units at once, by healing, shielding or
 * striking them.
 */
#include "simulation/souls.h"

#include "simulation/battlefield.h"
#include "simulation/buffs.h"
#include "simulation/healing.h"
#include "simulation/rule_table.h"

namespace kw::simulation {
namespace {

// Works in whole tenths and rounds down: 101 damage at 14 tenths becomes 141.
void Amplify(Hit& hit, int tenths) {
    hit.damage = hit.damage * tenths / 10;
    hit.actorSoulFired = true;
}

void NoteSoulControl(Hit& hit, bool landed) {
    hit.NoteControl(landed);
    if (landed) hit.actorSoulFired = true;
}

constexpr Rule<Hit> kDamageSouls[] = {
    {"盘古",
     [](Hit& hit) {
         if (hit.target.hpnow > hit.target.hpmaxnow * 7 / 10) Amplify(hit, 14);
     }},
    {"白虎",
     [](Hit& hit) {
         if (hit.target.hpnow < hit.target.hpmaxnow * 3 / 10) Amplify(hit, 15);
     }},
    {"应龙",
     [](Hit& hit) {
         if (!hit.critical || !hit.Roll(40)) return;
         // The extra damage is the smaller of a tenth of the maximum troops and 120% of the
         // strength. With 10000 troops and a strength of 1000 that is min(1000, 1200) = 1000.
         const int byTroops = hit.target.hpmaxnow / 10;
         const int byAttack = hit.actor.GetStr() * 120 / 100;
         hit.extraDamage = std::min(byTroops, byAttack);
         hit.actorSoulFired = byTroops > byAttack;
     }},
    {"贪狼",
     [](Hit& hit) {
         // A fifth of the damage as it stands at this moment, without extraDamage: 57 gives 11.
         hit.selfHeal = hit.damage * 2 / 10;
         Huifu(hit.selfHeal, hit.actor);
         hit.actorSoulFired = true;
     }},
};

constexpr Rule<Hit> kDefenceSouls[] = {
    {"玄武",
     [](Hit& hit) {
         // Rounds down, so a hit of 1 becomes 0.
         hit.damage = hit.damage * 7 / 10;
         hit.victimSoulFired = true;
     }},
    {"伏羲",
     [](Hit& hit) {
         // An area blow goes on after one victim has struck the actor down; the fallen are not struck back.
         if (!hit.actor.IsAlive() || !hit.Roll(30)) return;
         // The total is taken as it stands now. If it fells the actor, actorFell carries the news
         // to the later hits of the same strike.
         hit.reflected = hit.Total();
         hit.victimSoulFired = true;
         if (!hit.actor.DeHp(hit.reflected)) return;
         hit.actorFell = true;
         hit.actor.Dead();
     }},
};

constexpr Rule<Hit> kAnsweringSouls[] = {
    {"青龙",
     [](Hit& hit) {
         if (!hit.Roll(35)) return;
         // Only queued here; the victim does not strike back inside the rule.
         hit.answers.qinglongs.push_back(&hit.victim);
         hit.victimSoulFired = true;
     }},
    {"雏凤",
     [](Hit& hit) {
         if (!hit.critical) return;
         DizangDun(hit.target, hit.target);
         for (Unit* mate : hit.target.field.LivingTeam(hit.target)) {
             // Each teammate has a roll of its own, while the target was shielded without one.
             if (mate != &hit.target && hit.Roll(30)) DizangDun(hit.target, *mate);
         }
         hit.victimSoulFired = true;
     }},
};

constexpr Rule<Hit> kControlSouls[] = {
    {"祝融", [](Hit& hit) { NoteSoulControl(hit, Shuimian(hit.actor, 20, hit.victim)); }},
    {"共工", [](Hit& hit) { NoteSoulControl(hit, Xuanyun(hit.actor, 8, hit.victim, 1)); }},
    {"蚩尤", [](Hit& hit) { NoteSoulControl(hit, Hunluan(hit.actor, 15, hit.victim)); }},
};

}  // namespace

void PierceArmour(Hit& hit) {
    if (!hit.actor.HasSoul("麒麟") || !hit.Roll(50)) return;
    // Leaves 55% of the defence: 200 becomes 110.
    hit.ndef = hit.ndef * 55 / 100;
    hit.actorSoulFired = true;
}

void ApplyActorSoul(Hit& hit) {
    if (hit.damage >= 1) ApplyRule(kDamageSouls, hit.actor.jianghun, hit);
    // Stands outside the damage check, so even a hit reduced to nothing can push the bar back. A
    // victim with a raising buff is pushed more readily.
    if (hit.actor.HasSoul("破军") && hit.Roll(IsHasUpBuff(hit.victim) ? 30 : 20)) {
        hit.victim.AtDe(Unit::kBarPush);
        hit.actorSoulFired = true;
    }
}

void ApplyVictimSoul(Hit& hit) {
    if (hit.damage >= 1) ApplyRule(kDefenceSouls, hit.victim.jianghun, hit);
}

void ApplySurvivalRules(Hit& hit) {
    if (hit.victim.HasZhenlong() && hit.Roll(10)) hit.answers.zhenlongs.push_back(&hit.victim);
    // The two lookups are independent: the victim's soul may answer and the actor's soul may still
    // take control in the same hit.
    ApplyRule(kAnsweringSouls, hit.victim.jianghun, hit);
    ApplyRule(kControlSouls, hit.actor.jianghun, hit);
}

}  // namespace kw::simulation
