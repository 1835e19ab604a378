/*
 * Plays out skills that strike a whole side or strike several times. UseAreaSkill opens a Strike,
 * MakeHits loops over the hits, and Sweep takes the chosen victims from BeginHit through
 * WorkOutDamage and Settle, joining their effect texts into one record per hit. Special cases sit
 * in rule tables looked up by skill name or variant, and the moment a table is applied decides
 * what its rules can still change. The one Strike is shared by all hits, and its closing steps
 * follow unless the battle is over.
 */
#include "base/log.h"
#include "base/text.h"
#include "simulation/buffs.h"
#include "simulation/follow_ups.h"
#include "simulation/passives.h"
#include "simulation/rule_table.h"
#include "simulation/souls.h"
#include "simulation/strike.h"

namespace kw::simulation {
namespace {

constexpr std::string_view kOneHitVariants[] = {"1duan", "zhenlong", "zhenlong2", "zhenlong3", "1duanda", "1duandax"};
constexpr std::string_view kSeriesVariants[] = {"3duan", "3duanxy2", "3duanxy2!"};
/// The last word stands for every further hit.
constexpr std::string_view kSeriesWords[] = {"admg3duan0", "admg3duan01", "admg3duan012"};

struct SeriesLength {
    std::string_view skillname;
    int hits;
};

constexpr SeriesLength kSeriesLengths[] = {{"怒!血战", 4},  {"血战", 4}, {"恶来", 5},
                                           {"古之恶来", 6}, {"火计", 4}, {"千金散尽", 2}};
constexpr int kUsualSeriesLength = 3;
/// The hit of 血战 that falls on the target alone.
constexpr int kFinishingHit = 3;

void WeighByTroops(Hit& hit) {
    // With hpmaxnow at 1000, a victim at 599 counts as weakened and one at 600 does not. The
    // weakened case replaces the base damage outright; the other raises it by half.
    const bool weakened = hit.victim.hpnow < hit.victim.hpmaxnow * 6 / 10;
    hit.baseDamage = weakened ? hit.actor.GetStr() * hit.strength / 200 : hit.baseDamage * 150 / 100;
}

void FinishHard(Hit& hit) {
    // Hits count from 0, so this is the fourth and last of the four: a base of 300 becomes 800.
    if (hit.index == kFinishingHit) hit.baseDamage = hit.baseDamage * 8 / 3;
}

/// By the skill's name.
constexpr Rule<Hit> kBeforeDamage[] = {
    {"诈降", [](Hit& hit) { Derest(hit.actor, 100, hit.strength, hit.victim); }},
    {"真!诈降", [](Hit& hit) { Derest(hit.actor, 100, hit.strength * 2 + 1, hit.victim); }},
    {"怒!血战", FinishHard},
    {"血战", FinishHard},
    {"驱虎", [](Hit& hit) { hit.NoteControl(Hunluan(hit.actor, hit.strength * 4 / 10, hit.victim)); }},
    {"小霸王",
     [](Hit& hit) {
         for (Unit* mate : hit.actor.field.LivingTeamMates(hit.actor)) AdBawang(*mate, 1);
     }},
};

/// A slower victim is stunned more often, a faster one takes more damage.
void Overawe(Hit& hit) {
    const int lead = hit.actor.GetSpd() - hit.victim.GetSpd();
    // A lead of 50 gives a chance of 50 / 5 + 20 = 30, and no lead leaves 20; Xuanyun then weighs
    // it by hit and resist.
    hit.NoteControl(Xuanyun(hit.actor, std::max(lead, 0) / 5 + 20, hit.victim, 1));
    // With a lead of -30 the factor is 100 + 60, so damage of 500 becomes 800.
    if (lead < 0) hit.damage = hit.damage * (100 - 2 * lead) / 100;
}

/// By the skill's name.
constexpr Rule<Hit> kAfterDamage[] = {
    {"称帝",
     [](Hit& hit) {
         if (hit.victim.hpnow < hit.victim.hp * 4 / 10) hit.damage = hit.damage * 12 / 10;
     }},
    {"威震", Overawe},
    {"威震合肥",
     [](Hit& hit) {
         Overawe(hit);
         if (hit.Roll(20)) hit.actor.field.AtToFirst(hit.actor);
     }},
    {"乘胜追击",
     [](Hit& hit) {
         const Units fallen =
             hit.actor.field.Select([&](const Unit& unit) { return !unit.IsAlive() && hit.victim.IsTeamMate(unit); });
         // Two fallen mates of the victim give 20 * 2 + 100 = 140, so damage of 500 becomes 700.
         hit.damage = hit.damage * (20 * static_cast<int>(fallen.size()) + 100) / 100;
     }},
    {"退敌", [](Hit& hit) { hit.victim.AtAd(-Unit::kBarPush); }},
};

template <int Chance>
void StunSometimes(Hit& hit) {
    // Chance is the real gate. The 500 passed on is there to outweigh resist: with hit at 0, a
    // resist of 400 still leaves 100 * 500 / 500 = 100.
    if (hit.Roll(Chance)) hit.NoteControl(Xuanyun(hit.actor, 500, hit.victim, 1));
}

/// By the skill's variant.
constexpr Rule<Hit> kBeforeLanding[] = {{"zhenlong2", StunSometimes<10>}, {"zhenlong3", StunSometimes<20>}};

// The order matters: rules ahead of DamageTo work on baseDamage, later ones on damage. The stun of
// kBeforeLanding comes last, so it can't trigger the stunned-victim bonus of the same hit.
void WorkOutDamage(const Cast& cast, Hit& hit) {
    const std::string_view variant = cast.skill.smalltype;
    if (IsOneOf(variant, "1duanda", "1duandax")) WeighByTroops(hit);
    ApplyRule(kBeforeDamage, cast.skill.skillname, hit);
    DamageTo(hit);
    ApplyRule(kAfterDamage, cast.skill.skillname, hit);
    AbsorbWithShields(hit);
    ApplyActorSoul(hit);
    if (IsOneOf(variant, "3duanxy2", "3duanxy2!") && hit.victim.IsBeXuanyun()) {
        hit.damage = hit.damage * hit.actor.GetCrd() / 100;
    }
    ApplyVictimSoul(hit);
    ApplyRule(kBeforeLanding, variant, hit);
}

void Settle(const Cast& cast, Strike& strike, Hit& hit) {
    if (hit.actor.HasPassive("zhengfu")) LogDebug("{}{}", hit.actor.name, hit.actor.skill2.smalltype);
    strike.Land(hit);
    if (hit.victimFell) {
        if (cast.skill.smalltype == "1duandax") hit.actor.CPUp(3);
        strike.RewardKill();
        hit.victim.Dead();
    } else if (hit.damage >= 1) {
        AnswerWithPassive(hit);
        ApplySurvivalRules(hit);
    }
    // Asks for the victim's present state rather than victimFell, so that whatever the branches
    // above did to it counts.
    if (!hit.victim.IsAlive()) CallAvengers(hit);
}

Units ChooseVictims(const Cast& cast, int index) {
    if (index == kFinishingHit && (cast.IsNamed("怒!血战") || cast.IsNamed("血战"))) return {&cast.target};
    Units side = cast.field.LivingTeamMates(cast.target);
    const bool drawsOne = cast.IsNamed("古之恶来") || cast.IsNamed("恶来");
    // A new draw is made for each hit, so the series can move between victims. The empty check
    // keeps Pick's null out of the list.
    return drawsOne && !side.empty() ? Units{cast.field.Pick(side)} : side;
}

/// Strikes each victim and gives the hit's effect text.
std::string Sweep(const Cast& cast, Strike& strike, int index) {
    std::vector<std::string> entries;
    for (Unit* victim : ChooseVictims(cast, index)) {
        // The list is made before the first blow, so a unit in it may have died since; the lone
        // target of a finishing hit may be dead too.
        if (!victim->IsAlive()) continue;
        Hit hit = strike.BeginHit(*victim, index);
        WorkOutDamage(cast, hit);
        Settle(cast, strike, hit);
        entries.push_back(hit.EffectText());
    }
    return Join(entries, "|");
}

void MakeHits(const Cast& cast, Strike& strike, bool isSeries) {
    const SeriesLength* length = FindRow(kSeriesLengths, &SeriesLength::skillname, cast.skill.skillname);
    const int hits = !isSeries ? 1 : length ? length->hits : kUsualSeriesLength;
    for (int index = 0; index < hits; ++index) {
        // Six hits of 古之恶来 use words 0, 1, 2, 2, 2, 2.
        const std::string_view word = isSeries ? kSeriesWords[std::min(index, kUsualSeriesLength - 1)] : "admg1duan";
        strike.RecordHit(word, Sweep(cast, strike, index), index == hits - 1);
        if (cast.field.isOver() || !cast.actor.IsAlive()) return;
    }
}

}  // namespace

bool UseAreaSkill(const Cast& cast) {
    const bool isSeries = IsIn(cast.skill.smalltype, kSeriesVariants);
    if (!isSeries && !IsIn(cast.skill.smalltype, kOneHitVariants)) return true;
    Strike strike(cast);
    MakeHits(cast, strike, isSeries);
    // False tells the caller that the battle ended. If only the actor died, the hits stop early
    // but the closing steps still run.
    if (cast.field.isOver()) return false;
    strike.EndAction();
    strike.ShareDamage();
    AnswerTheActor(cast.actor, strike.answers);
    return true;
}

}  // namespace kw::simulation
