/*
 * Carries out the skills that do not go through a damage strike: revivals, heals, buffs, dispels,
 * taunts, sleep and shields. UseSupportSkill finds the function for the skill's type and smalltype
 * in kVariants and runs it, then handles the follow-ups that the kinds share. Each of these
 * functions applies its effect and closes with one record of the cast, and those that heal or
 * revive several units first gather the amounts into a list for it.
 */
#include "base/log.h"
#include "base/lookup.h"
#include "simulation/buffs.h"
#include "simulation/cast.h"
#include "simulation/follow_ups.h"
#include "simulation/healing.h"
#include "simulation/turn.h"

namespace kw::simulation {
namespace {

/// The skill's percentage of the actor's maximum troops, as a heal.
Heal RollByTroops(const Cast& cast) { return RollHeal(cast.actor, cast.actor.hpmaxnow * cast.skill.dmg / 100); }

/// The skill's percentage of the actor's present troops.
int Price(const Cast& cast) { return cast.skill.dmg * cast.actor.hpnow / 100; }

// The payment has a record of its own, ahead of the one that closes the skill.
void PayTroops(const Cast& cast, int troops) {
    cast.actor.DeHp(troops);
    cast.field.Record("dehp", cast.actor, "", AmountText(cast.actor, troops));
}

void HealAndList(std::string& list, const Units& units, int amount) {
    for (Unit* unit : units) {
        Huifu(amount, *unit);
        // Lists the amount that was handed out, the same for each unit, not what a unit gained
        // from it.
        ListAmount(list, *unit, amount);
    }
}

void ReviveAndList(const Cast& cast, std::string& list, Unit& unit) {
    // Each revival rolls afresh, so units raised by one skill can come back with different
    // amounts.
    const int amount = RollByTroops(cast).amount;
    Fuhuo(amount, unit);
    ListAmount(list, unit, amount);
}

void ReviveOne(const Cast& cast) {
    std::string list;
    ReviveAndList(cast, list, cast.target);
    cast.Record("fuhuodanti", list);
}

void ReviveAsPuppets(const Cast& cast) {
    std::string list;
    for (Unit* unit : cast.field.wujiangs) {
        LogDebug("{}|{}", unit->name, unit->status);
        // The side is judged from the target, not from the actor, and the living are passed over.
        if (unit->IsAlive() || !unit->IsTeamMate(cast.target)) continue;
        ReviveAndList(cast, list, *unit);
        // The mark goes on after the revival and carries the skill's percentage as its value.
        unit->buffs.emplace_back("taiping", cast.skill.dmg, 1, "zhongdu");
    }
    cast.Record("fuhuoaoe", list);
}

void ReviveAll(const Cast& cast) {
    if (cast.IsNamed("遗计")) {
        // Leaves the actor exactly one troop: from 800 it pays 799. The revivals below do not
        // shrink with it, because their amount is reckoned from the maximum troops.
        PayTroops(cast, cast.actor.hpnow - 1);
        Xuanyun(cast.actor, 500, cast.actor, 2);
    }
    std::string list;
    for (Unit* unit : cast.field.wujiangs) {
        if (unit->IsAlive() || !unit->IsTeamMate(cast.target)) continue;
        ReviveAndList(cast, list, *unit);
        unit->AtChange(Unit::kBarPush);
    }
    cast.Record("fuhuoaoe", list);
}

void FeignWeakness(const Cast& cast) {
    // Kept in a variable because Price reads the present troops, which the next step lowers. The
    // record must show what was really paid.
    const int troops = Price(cast);
    // PayTroops is not used, since the closing record already reports the loss and there would be
    // two.
    cast.actor.DeHp(troops);
    if (cast.actor.teamcode == 1) cast.actor.CPUp(3);
    cast.Record("dehp", AmountText(cast.actor, troops));
}

void HealOne(const Cast& cast) {
    const Heal heal = RollByTroops(cast);
    // The teammates healed further down take their part from this figure, not from the bare roll.
    const int amount = GetHuifu(heal.amount, cast.target);
    if (cast.IsNamed("整军")) {
        // Dispelling first keeps the buff given next out of its reach.
        Qusan(cast.actor, 100, 3, cast.target);
        AdZhengjun(amount, 3, cast.target);
    }
    std::string list;
    HealAndList(list, {&cast.target}, amount);
    // Only a critical heal by an actor with this passive goes on to the team; otherwise the skill
    // ends with a single heal.
    if (!heal.critical || !cast.actor.HasPassive("wuqin")) return cast.Record("huifudanti", list);
    Units others = cast.field.LivingTeamMates(cast.actor);
    // The target has had the full amount and must not be healed twice. The rest receive three
    // tenths: 1000 for the target means 300 for each of them.
    std::erase(others, &cast.target);
    HealAndList(list, others, amount * 3 / 10);
    cast.Record("huifuaoe", list);
}

void HealByRage(const Cast& cast) {
    Unit& actor = cast.actor;
    // The percentage counts once per point of rage: 3 points at 10% of 10000 troops give 3000.
    // Without rage the base is 0.
    const int base = cast.skill.dmg * actor.GetNuqiNum() * actor.hpmaxnow / 100;
    // Must follow the reckoning above, which reads the rage that is cleared here.
    NuqiClear(actor);
    const int amount = GetHuifu(RollHeal(actor, base).amount, actor);
    Huifu(amount, actor);
    cast.Record("huifudanti", AmountText(actor, amount));
}

void HealAtOwnCost(const Cast& cast) {
    Unit& actor = cast.actor;
    const int amount = GetHuifu(RollByTroops(cast).amount, cast.target);
    PayTroops(cast, Price(cast));
    std::string list;
    // Tested after the payment. With a maximum of 10000, an actor at 3500 who pays 20% drops to
    // 2800, below 3000, and so shares in the heal.
    if (actor.hpnow < actor.hpmaxnow * 3 / 10) HealAndList(list, {&actor}, amount);
    HealAndList(list, cast.field.OtherLivingTeamMates(actor), amount);
    cast.Record("huifuaoe", list);
}

void HealAll(const Cast& cast) {
    Unit& actor = cast.actor;
    const bool reinforces = cast.IsNamed("援军");
    // This one skill heals by strength instead of troops: 1000 strength at 80% gives 800, where
    // 10000 maximum troops would give 8000.
    const int base = (reinforces ? actor.GetStr() : actor.hpmaxnow) * cast.skill.dmg / 100;
    // One roll, adjusted once for the target, serves the whole team.
    const int amount = GetHuifu(RollHeal(actor, base).amount, cast.target);
    if (reinforces) AdYuanjun(actor, amount / 4, 2);
    std::string list;
    HealAndList(list, cast.field.LivingTeamMates(actor), amount);
    cast.Record("huifuaoe", list);
}

void Advance(const Cast& cast) {
    Latiao(cast.actor);
    AdStr(cast.actor, cast.skill.dmg, 2);
    cast.Record("latiaonormal");
}

void SpurOn(const Cast& cast) {
    cast.field.AtToFirst(cast.target);
    // The target both moves up and receives the strength; the actor is only its source. In Rally
    // the actor gets both.
    AdStr(cast.actor, cast.skill.dmg, 1, cast.target);
    cast.Record("actionnow");
}

// A template parameter rather than an argument, so that each duration is a plain function that
// fits the table.
template <int Turns>
void Rally(const Cast& cast) {
    cast.field.AtToFirst(cast.actor);
    AdStr(cast.actor, cast.skill.dmg, Turns);
    cast.Record("buff");
}

void DispelAll(const Cast& cast) {
    for (Unit* unit : cast.field.wujiangs) {
        if (!unit->IsAlive()) continue;
        // One pass serves both sides. The dispel takes different arguments for teammates and
        // opponents, and only opponents are slowed.
        if (cast.actor.IsTeamMate(*unit)) {
            Qusan(cast.actor, 100, 4, *unit);
        } else {
            Qusan(cast.actor, 67, 2, *unit);
            DeSpd(cast.actor, 100, 20, 2, *unit);
        }
    }
    cast.Record("buff");
}

void BindTogether(const Cast& cast) {
    // The bond's value is 5% of the actor's maximum troops, 500 of 10000. It is given along with
    // guixin because the end of guixin is what dissolves it, in ZhenhuiheAtBeforeBuffDetime.
    AdTongxin(cast.actor, cast.actor.hpmaxnow * 5 / 100);
    AdGuixin(cast.actor, cast.skill.dmg);
    cast.Record("buff");
}

void GuardAgainstControl(const Cast& cast) {
    // The price is reckoned from the present troops, so repeated uses cost less and less.
    PayTroops(cast, Price(cast));
    for (Unit* mate : cast.field.LivingTeamMates(cast.actor)) AdShipo(*mate, 1, false);
    cast.Record("buff");
}

void Embolden(const Cast& cast) {
    for (Unit* mate : cast.field.LivingTeamMates(cast.actor)) AdCrt(cast.actor, cast.skill.dmg, 2, *mate);
    cast.Record("buff");
}

void TauntAll(const Cast& cast) {
    // The target stands for its whole side: whichever living unit was aimed at, its team is
    // taunted.
    for (Unit* unit : cast.field.LivingTeam(cast.target)) Chaofeng(cast.actor, cast.skill.dmg, *unit);
    cast.Record("chaofengaoe");
}

void TauntAndBrace(const Cast& cast) {
    Unit& actor = cast.actor;
    for (Unit* unit : cast.field.wujiangs) {
        // Goes by the actor's opponents and does not read the target.
        if (unit->IsAlive() && !actor.IsTeamMate(*unit)) Chaofeng(actor, 50, *unit);
    }
    // Gives up four tenths of the speed it has at this moment: 200 loses 80.
    DeHuchiSpd(actor, actor.GetSpd() * 4 / 10, 1, actor);
    AdHuchi(actor, cast.skill.dmg, 1, actor);
    cast.Record("chaofengaoe");
}

void LullAll(const Cast& cast) {
    for (Unit* unit : cast.field.LivingTeam(cast.target)) Shuimian(cast.actor, cast.skill.dmg, *unit);
    cast.Record("shuimianaoe");
}

void ShieldAll(const Cast& cast) {
    for (Unit* unit : cast.field.LivingTeam(cast.target)) Dun(cast.actor, cast.skill.dmg, *unit);
    cast.Record("dunaoe");
}

struct Variant {
    std::string_view type;
    std::string_view smalltype;
    void (*use)(const Cast&);
};

// Each pair of type and smalltype may appear only once, because the search does not stop at a
// match and would run both functions.
constexpr Variant kVariants[] = {
    {"fuhuo", "danti", ReviveOne},
    {"fuhuo", "taiping", ReviveAsPuppets},
    {"fuhuo", "aoe", ReviveAll},
    {"dehp", "shiruo", FeignWeakness},
    {"huifu", "danti", HealOne},
    {"huifu", "lvbu", HealByRage},
    {"huifu", "aoekujian", HealAtOwnCost},
    {"huifu", "aoe", HealAll},
    {"latiao", "normal", Advance},
    {"actionnow", "str", SpurOn},
    {"actionnow", "strover", SpurOn},
    {"buff", "strup", Rally<2>},
    {"buff", "strup2", Rally<3>},
    {"buff", "mielv", DispelAll},
    {"buff", "hujia", BindTogether},
    {"buff", "guixin", BindTogether},
    {"buff", "jinnang", GuardAgainstControl},
    {"buff", "zhenfen", Embolden},
    {"chaofeng", "aoe", TauntAll},
    {"chaofeng", "huchi", TauntAndBrace},
    {"shuimian", "aoe", LullAll},
    {"dun", "aoe", ShieldAll},
};

}  // namespace

void UseSupportSkill(const Cast& cast) {
    // An unlisted type ends here without follow-ups. A listed type with an unlisted smalltype has
    // no effect but still goes through the two calls at the end.
    if (!FindRow(kVariants, &Variant::type, cast.skill.type)) return;
    for (const Variant& variant : kVariants) {
        if (variant.type == cast.skill.type && variant.smalltype == cast.skill.smalltype) variant.use(cast);
    }
    CheckJiangji(cast.actor, cast.skill);
    // Runs after the effect, so a buff the actor has just given itself is already subject to this
    // tick.
    BuffDeTime(cast.actor);
}

}  // namespace kw::simulation
