/*
 * Runs passives at two moments of a blow, each through its own table. BeidongSkillXiaoguo looks up
 * the attacker's by variant while the damage is being worked out; AnswerWithPassive looks up the
 * victim's by name once it has survived. Rules act on the units at once, or list in the hit's
 * answers what must wait until the skill is over.
 */
#include "simulation/passives.h"

#include "base/log.h"
#include "simulation/battlefield.h"
#include "simulation/buffs.h"
#include "simulation/healing.h"
#include "simulation/rule_table.h"
#include "simulation/targeting.h"

namespace kw::simulation {
namespace {

// Its meaning depends on the rule: a percentage chance for xuanyun, tuitiao, qusan and xihuo, but
// an amount for others such as zhidi and dedef.
int Power(const Hit& hit) { return hit.actor.skill2.dmg; }

void LowerDefence(Hit& hit) { DeDef(hit.actor, Power(hit), 2, hit.victim); }

/// By the variant of the actor's passive.
constexpr Rule<Hit> kOnHit[] = {
    {"xuanyun", [](Hit& hit) { hit.NoteControl(Xuanyun(hit.actor, Power(hit), hit.victim, 1)); }},
    {"zhidi",
     [](Hit& hit) {
         hit.NoteControl(DeCrt(hit.actor, 100, Power(hit), 1, hit.victim));
         // The actor gains this even when the victim resisted the line above.
         AdCrt(hit.actor, Power(hit), 1, hit.actor);
     }},
    {"weizhenhuairu", [](Hit& hit) { hit.NoteControl(Chaofeng(hit.actor, 30, hit.victim)); }},
    {"zuiwo", [](Hit& hit) { AdZuiwo(hit.actor, 1, Power(hit)); }},
    {"tuitiao",
     [](Hit& hit) {
         if (hit.Roll(Power(hit))) hit.victim.AtDe(Unit::kBarPush);
     }},
    {"dedef", LowerDefence},
    {"jiacai", LowerDefence},
    {"derest", [](Hit& hit) { Derest(hit.actor, 50, Power(hit), hit.victim); }},
    {"qusan", [](Hit& hit) { Qusan(hit.actor, Power(hit), 10, hit.victim); }},
    {"xihuo",
     [](Hit& hit) {
         if (!hit.Roll(Power(hit))) return;
         hit.actor.CPUp(1);
         hit.victim.CPDown(1);
     }},
    {"jiangji", [](Hit& hit) { Jiangji(hit.actor, hit.actor.poscode, 2, hit.victim); }},
};

void RecordAnswer(const Unit& victim) { victim.field.Record("bebuff", victim, victim.skill2.skillname); }

/// By the name of the victim's passive.
constexpr Rule<Hit> kWhenHit[] = {
    {"智迟", [](Hit& hit) { HuifuAoeAction(hit.victim); }},
    {"浑身是胆",
     [](Hit& hit) {
         if (hit.Roll(30)) hit.answers.danqis.push_back(&hit.victim);
     }},
    {"铁军",
     [](Hit& hit) {
         // A skill of several hits sets this off once, and shared damage, with index -1, not at
         // all.
         if (hit.index == 0) HuifuAction(hit.victim, hit.victim, hit.victim.GetStr() * 15 / 100);
     }},
    {"威震淮汝",
     [](Hit& hit) {
         Unit& victim = hit.victim;
         if (!victim.Holds("defwz")) LogDebug("{}", victim.FifthsLost());
         const int value = victim.skill2.dmg * victim.FifthsLost();
         // With a dmg of 10 and two fifths lost, the value is 20. A further blow that costs no new
         // fifth gives 20 again and ends here, without a second buff or record.
         if (!IsStale(victim, "defwz", value)) return;
         AdWeizhenDef(victim, value);
         RecordAnswer(victim);
     }},
    {"愈战愈勇", [](Hit& hit) { AdYZYY(hit.victim, hit.victim.skill2.dmg * hit.damage / 100); }},
    {"奸雄",
     [](Hit& hit) {
         Unit* ally = GetARandomSelf(hit.victim, true);
         if (!ally) return;
         AdCrtd(hit.victim, hit.victim.skill2.dmg, 1, *ally);
         RecordAnswer(hit.victim);
     }},
};

}  // namespace

void BeidongSkillXiaoguo(Hit& hit) {
    if (hit.actor.skill2.type == "beidong") ApplyRule(kOnHit, hit.actor.skill2.smalltype, hit);
}

void AnswerWithPassive(Hit& hit) { ApplyRule(kWhenHit, hit.victim.skill2.skillname, hit); }

}  // namespace kw::simulation
