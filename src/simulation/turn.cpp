/*
 * Runs what surrounds a unit's action: the refresh of flags and counters, the healing and buffs
 * before it, and the passives and souls after it. Buffs of different types run down in different
 * functions here, and all of them go through TickBuffs, which removes the spent ones.
 */
#include "simulation/turn.h"

#include "simulation/battlefield.h"
#include "simulation/buffs.h"
#include "simulation/healing.h"
#include "simulation/rule_table.h"
#include "simulation/targeting.h"

namespace kw::simulation {
namespace {

/// Ticks each buff, from the last to the first, and removes it at once when it has run out.
template <class Tick>
void TickBuffs(Unit& unit, Tick tick) {
    // Going backwards, an erase shifts only buffs already visited. The index is signed because the
    // loop ends at -1. The tick holds a reference into the list, so it must not add or remove
    // buffs.
    for (auto index = std::ssize(unit.buffs) - 1; index >= 0; --index) {
        tick(unit.buffs[index]);
        if (unit.buffs[index].time < 1) unit.buffs.erase(unit.buffs.begin() + index);
    }
}

void AtBeforeBuffDetime(Unit& unit) {
    TickBuffs(unit, [&](Buff& buff) {
        if (buff.type != "援军") return;
        // Heals before counting down, so a buff in its last turn still pays out.
        HuifuAction(unit, unit, buff.str, "援军");
        --buff.time;
    });
}

void FollowWounds(Unit& unit, const Unit* wounded, std::string_view type, void (*renew)(Unit&, int)) {
    if (!wounded) return;
    // Grows in steps with the wounds: two fifths lost at a skill value of 10 give 20.
    const int value = wounded->FifthsLost() * unit.skill2.dmg;
    // Without this check each refresh would renew the buff and record it again.
    if (!IsStale(unit, type, value)) return;
    renew(unit, value);
    unit.field.Record("buff", unit, unit.skill2.skillname);
}

void RescueTeamMates(Unit& actor) {
    const Units mates = actor.field.LivingTeamMates(actor);
    for (int rescue = 0; rescue < 2; ++rescue) {
        // Each pick draws from the same list, so one teammate can be chosen twice.
        if (Unit* mate = actor.field.Pick(mates)) Qusan(actor, 90, 1, *mate);
    }
}

/// By the actor's passive.
constexpr Rule<Unit> kAfterAction[] = {
    {"kuangnu",
     [](Unit& actor) {
         if (actor.field.Roll(50)) AdNuqi(actor, 1, 0);
     }},
    {"yuxi", [](Unit& actor) { AdYuxi(actor, 1, actor.skill2.dmg); }},
    {"yongguan",
     [](Unit& actor) {
         if (actor.field.Roll(30)) AdYongguan(actor);
     }},
    {"shensu",
     [](Unit& actor) {
         if (!actor.field.Roll(30)) return;
         actor.AtAd(Unit::kBarPush);
         HuifuAction(actor, actor, actor.hpmaxnow / 10);
     }},
};

}  // namespace

void RefreshUnits(Battlefield& field) {
    for (Unit* unit : field.wujiangs) {
        if (unit->HasPassiveNamed("救主")) unit->isJiuzhu = false;
        // These resets stand before the check for life, so a fallen unit has them done too and is
        // ready if it rises.
        unit->iszhenlong = false;
        unit->qinglongnum = unit->hunshennum = Unit::kAnswersPerTurn;
        if (!unit->IsAlive()) continue;
        // The first passive follows the most wounded unit on its side, itself included; the second
        // follows only its own wounds.
        if (unit->HasPassiveNamed("临危不乱")) FollowWounds(*unit, GetHpminSelf(*unit), "spdlw", AdLinweiSpd);
        if (unit->HasPassiveNamed("威震淮汝")) FollowWounds(*unit, unit, "defwz", AdWeizhenDef);
    }
}

void ZhenhuiheAtBeforeBuffDetime(Unit& unit) {
    if (unit.HasPassiveNamed("识破")) AdShipo(unit, unit.skill2.dmg, true);
    bool bondEnds = false;
    TickBuffs(unit, [&](Buff& buff) {
        // The countdown happens inside the condition and touches guixin alone: a time of 1 becomes
        // 0 and ends the bond.
        if (buff.type == "guixin" && --buff.time < 1) bondEnds = true;
    });
    if (!bondEnds) return;
    // Waits until the loop is over, so that no buffs are taken away while TickBuffs walks the
    // list.
    for (Unit* mate : unit.field.LivingTeamMates(unit)) DeTongxin(*mate);
}

void AtbeforeAction(Unit& actor) {
    Battlefield& field = actor.field;
    if (actor.Holds("tongxin")) HuifuAction(actor, actor, actor.BuffValue("tongxin"), "同心");
    AtBeforeBuffDetime(actor);
    for (Unit* mate : field.LivingTeamMates(actor)) {
        // Reckoned from the giver's maximum troops, not the actor's: 5% of 10000 heals 500.
        if (mate->HasPassive("fubing")) HuifuAction(*mate, actor, mate->skill2.dmg * mate->hpmaxnow / 100);
    }
    if (actor.HasPassiveNamed("救援")) RescueTeamMates(actor);
    const bool inspired = actor.HasSoul("伏龙") && field.Roll(50);
    if (inspired) actor.CPUp(2);
    field.Record("atbefore", actor, "", inspired ? actor.jianghun : "");
}

void BuffDeTime(Unit& unit) {
    // A unit struck down by its own last blow keeps the mark by which it is to rise at the end of that blow.
    if (!unit.IsAlive()) return;
    TickBuffs(unit, [](Buff& buff) {
        // The named types end elsewhere: 援军 in AtBeforeBuffDetime, guixin in
        // ZhenhuiheAtBeforeBuffDetime, and tongxin when that bond is dissolved. Counting them here
        // as well would shorten them.
        if (!buff.IsLasting() && !IsOneOf(buff.type, "援军", "guixin", "tongxin")) --buff.time;
    });
}

// Kept apart from AtafterAction, which Strike::EndAction also calls for a counter; these two buffs
// are not renewed by that call.
void TrueTurnAfterAction(Unit& actor) {
    if (actor.HasPassiveNamed("救主")) AdJiuzhu(actor);
    if (actor.HasPassiveNamed("识破")) AdShipo(actor, 1, false);
}

void AtafterAction(Unit& actor) {
    Battlefield& field = actor.field;
    // The passive is read from the smalltype of the second skill, so at most one of these rules
    // fits an actor.
    ApplyRule(kAfterAction, actor.skill2.smalltype, actor);
    field.Record("atafter", actor);
    if (actor.HasSoul("冢虎") && field.Roll(20)) {
        // Comes after the record of the finished action, so the log shows the extra turn as a new
        // start.
        field.AtToFirst(actor);
        field.Record("atbefore", actor, "", actor.jianghun);
    }
}

}  // namespace kw::simulation
