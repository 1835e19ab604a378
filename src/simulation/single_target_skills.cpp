/*
 * Plays out a skill aimed at one unit. The skill's variant selects a row of kVariants, whose
 * windUp readies the actor and fixes the number of hits. Each hit then passes through
 * WorkOutDamage, which may change the numbers, and Settle, which applies them; after that it is
 * recorded. When the series is over, damage is shared or spilled, and the provoked units answer if
 * the battle goes on. One Strike lives through all of this and collects the answers.
 */
#include "simulation/buffs.h"
#include "simulation/follow_ups.h"
#include "simulation/healing.h"
#include "simulation/passives.h"
#include "simulation/rule_table.h"
#include "simulation/souls.h"
#include "simulation/strike.h"

namespace kw::simulation {
namespace {

/// The animation of a skill's hits.
enum class Series { One, Two, Three };

// For pairs, hits 0 to 3 end in 0, 01, 012 and 01. Series::Three has words for the indexes 0 to 2
// alone, so its variants must not make more than three hits.
std::string_view RecordWord(Series series, int index) {
    constexpr std::string_view kThreeHits[] = {"ddmg3duan0", "ddmg3duan01", "ddmg3duan012"};
    if (series == Series::One) return "ddmg1duan";
    if (series == Series::Three) return kThreeHits[index];
    if (index == 0) return "ddmg2duan0";
    return index % 2 == 1 ? "ddmg2duan01" : "ddmg2duan012";
}

template <int Count>
int Always(const Cast&) {
    return Count;
}

// Two hits for certain and two more after each roll won, so exactly four come up a quarter of the
// time.
int PairsByChance(const Cast& cast) {
    int hits = 2;
    while (cast.field.Roll(50)) hits += 2;
    return hits;
}

int DrunkenPairs(const Cast& cast) {
    AdZuiwo(cast.actor, 5, cast.actor.skill2.dmg);
    return PairsByChance(cast);
}

int OneMoreThanRage(const Cast& cast) {
    // The rage gained here counts at once: going from 2 to 3 makes four hits.
    if (cast.IsNamed("反董立汉")) AdNuqi(cast.actor, 1, 0);
    return cast.actor.GetNuqiNum() + 1;
}

struct Variant {
    std::string_view smalltype;
    Series series = Series::One;
    /// Readies the actor and gives the number of hits.
    int (*windUp)(const Cast&) = Always<1>;
};

constexpr Variant kVariants[] = {
    {"1duan"},
    {"hunluan1"},
    {"1duandestr20"},
    {"1duandestr205"},
    {"1duandestr40"},
    {"1duanlatiao"},
    {"1duanxuanyun"},
    {"1duanmoulue150"},
    {"1duanxy"},
    {"2duan", Series::Two, Always<2>},
    {"2duan50", Series::Two, PairsByChance},
    {"2duann50", Series::Two, DrunkenPairs},
    {"2duann50over", Series::Two, DrunkenPairs},
    {"huaji", Series::Two, OneMoreThanRage},
    {"3duan", Series::Three, Always<3>},
};

void TakeAim(Hit& hit) { hit.actor.buffs.emplace_back("zhiming", 30, 1, "crt"); }

/// By the skill's name.
constexpr Rule<Hit> kBeforeDamage[] = {
    {"怒!斩杀", [](Hit& hit) { hit.ndef = hit.ndef * 60 / 100; }},
    {"怒!致命一击", TakeAim},
    {"致命一击", TakeAim},
    {"奇袭", [](Hit& hit) { hit.ndef = hit.ndef * 80 / 100; }},
    {"枪出如龙", [](Hit& hit) { AdDanqi(hit.actor, 1, 5); }},
    {"纵横天下", [](Hit& hit) { AdDanqi(hit.actor, 2, 5); }},
    {"破敌", [](Hit& hit) { hit.ndef = hit.ndef * 60 / 100; }},
    {"双戟", [](Hit& hit) { AdShuangji(hit.actor, 1, 20); }},
    {"倚天",
     [](Hit& hit) {
         if (!DeSpd(hit.actor, 100, 10, 2, hit.victim)) ++hit.actor.resist;
     }},
    {"赤壁之谋", [](Hit& hit) { hit.baseDamage = hit.baseDamage * (3 * Pochu(hit.actor, 3, hit.victim) + 100) / 100; }},
    {"反间", [](Hit& hit) { hit.NoteControl(Hunluan(hit.actor, 20, hit.victim)); }},
    {"吞狼", [](Hit& hit) { hit.NoteControl(Hunluan(hit.actor, hit.strength * 2 / 3, hit.victim)); }},
    {"破甲", [](Hit& hit) { DeDef(hit.actor, 40, 2, hit.victim); }},
};

/// By the skill's variant.
constexpr Rule<Hit> kBeforeShields[] = {
    {"1duanmoulue150",
     [](Hit& hit) {
         if (hit.Roll(50)) hit.actor.CPUp(1);
     }},
    {"1duanxy", [](Hit& hit) { hit.NoteControl(Xuanyun(hit.actor, 10, hit.victim, 1)); }},
};

/// By the skill's variant.
constexpr Rule<Hit> kAfterShields[] = {
    {"hunluan1", [](Hit& hit) { hit.NoteControl(Hunluan(hit.actor, 100, hit.victim)); }},
    {"1duandestr20", [](Hit& hit) { hit.NoteControl(DeStr(hit.actor, 100, 20, hit.victim)); }},
    {"1duandestr205", [](Hit& hit) { hit.NoteControl(DeStr(hit.actor, 50, 20, hit.victim)); }},
    {"1duandestr40", [](Hit& hit) { hit.NoteControl(DeStr(hit.actor, 100, 40, hit.victim)); }},
    {"1duanlatiao", [](Hit& hit) { hit.actor.AtAd(Unit::kBarPush); }},
};

/// By the skill's name.
constexpr Rule<Hit> kOnKill[] = {
    {"怒!致命一击", [](Hit& hit) { hit.actor.field.AtToFirst(hit.actor); }},
    {"致命一击", [](Hit& hit) { hit.actor.atbar = 600'000; }},
};

void WorkOutDamage(const Cast& cast, Hit& hit) {
    // These rules may scale ndef or baseDamage, so they must run before DamageTo reads both. With
    // a base of 800, cutting an ndef of 500 to 60% raises the damage from 300 to 400.
    ApplyRule(kBeforeDamage, cast.skill.skillname, hit);
    DamageTo(hit);
    // The tests of critical stand before AbsorbWithShields, because a bawang shield clears the
    // flag.
    if (hit.critical && cast.IsNamed("急袭")) hit.victim.CPDown(1);
    if (hit.critical && hit.actor.HasPassive("yingzi")) hit.damage = hit.damage * 12 / 10;
    ApplyRule(kBeforeShields, cast.skill.smalltype, hit);
    if (cast.IsNamed("毒计")) hit.NoteControl(Derest(hit.actor, 100, 50, hit.victim));
    AbsorbWithShields(hit);
    // These rules do not look at the damage, so they apply even when a shield took the whole blow.
    ApplyRule(kAfterShields, cast.skill.smalltype, hit);
    ApplyActorSoul(hit);
    ApplyVictimSoul(hit);
}

void Settle(const Cast& cast, Strike& strike, Hit& hit) {
    strike.Land(hit);
    if (hit.victimFell) {
        strike.RewardKill();
        ApplyRule(kOnKill, cast.skill.skillname, hit);
        CallAvengers(hit);
        hit.victim.Dead();
        return;
    }
    if (cast.IsNamed("荡寇")) AdDangkou(hit.actor, 1, 33);
    if (hit.damage >= 1) ApplySurvivalRules(hit);
}

void MakeHits(const Cast& cast, Strike& strike, const Variant& variant) {
    Unit& actor = cast.actor;
    // Fixed before the first hit, so rage gained during the series adds no hits.
    const int hits = variant.windUp(cast);
    // This stun is rolled once for the skill, with its dmg as the chance. There is no Hit yet, so
    // a target that resists is listed directly and not through NoteControl.
    if (variant.smalltype == "1duanxuanyun" && !Xuanyun(actor, cast.skill.dmg, cast.target, 1)) {
        strike.answers.dikangdanqis.push_back(&cast.target);
    }
    for (int index = 0; index < hits; ++index) {
        Hit hit = strike.BeginHit(cast.target, index);
        WorkOutDamage(cast, hit);
        Settle(cast, strike, hit);
        strike.RecordHit(RecordWord(variant.series, index), hit.EffectText(), index == hits - 1);
        // Comes after RecordHit, so that a record made by the passive follows that of its hit.
        if (!hit.victimFell && hit.damage >= 1) AnswerWithPassive(hit);
        if (cast.IsNamed("降伏")) HuifuAction(actor, actor, actor.GetStr() * 30 / 100);
        if (hit.victimFell || !actor.IsAlive()) return;
    }
}

}  // namespace

bool UseSingleTargetSkill(const Cast& cast) {
    const Variant* variant = FindRow(kVariants, &Variant::smalltype, cast.skill.smalltype);
    if (!variant) return true;
    Strike strike(cast);
    MakeHits(cast, strike, *variant);
    strike.ShareDamage();
    if (strike.overkill >= 1 && cast.actor.HasPassiveNamed("江东之虎")) {
        // The overkill goes in full to each living teammate of the target, without the actor's
        // damage souls. It shares the strike's answers, so units provoked by the spill answer as
        // well.
        Aoediaoxue(cast.actor, cast.field.LivingTeamMates(cast.target), strike.overkill, strike.answers, false);
        cast.actor.RemoveBuff("zuiwo");
    }
    // Tested after the spill, which can end the battle too; in that case neither EndAction nor the
    // answers run.
    if (cast.field.isOver()) return false;
    strike.EndAction();
    AnswerTheActor(cast.actor, strike.answers);
    return true;
}

}  // namespace kw::simulation
