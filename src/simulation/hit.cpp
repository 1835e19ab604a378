/*
 * Carries a blow from base damage to the victim's loss. A skill's own hit goes through DamageTo,
 * and its caller then applies shields and souls. Damage that was shared or spilled comes through
 * Aoediaoxue instead, which skips the defence formula and settles each blow itself. On the way,
 * units that will strike back are gathered in the Answers that the hits of a skill share.
 */
#include "simulation/hit.h"

#include <fmt/format.h>

#include "base/numbers.h"
#include "base/text.h"
#include "simulation/battlefield.h"
#include "simulation/buffs.h"
#include "simulation/passives.h"
#include "simulation/souls.h"

namespace kw::simulation {
namespace {

/// A defence of this much halves the damage.
constexpr int kHalvingDefence = 300;

std::string PositiveText(int number) { return number > 0 ? std::to_string(number) : ""; }

std::string EntryText(bool fell, const Unit& unit, std::string_view loss, std::string_view gain, bool showsSoul) {
    return fmt::format("{}+{}+{}+{}+{}", fell ? "d" : "", unit.poscode, loss, gain, showsSoul ? unit.jianghun : "");
}

int Cut(int damage, int percent) { return (100 - percent) * damage / 100; }

// The flat cut comes first, then the percentages compound: 1000 cut by 20% and then by 30% leaves
// 560, not 500. With kuangnu, a dmg of 10 and 4 rage cut 30%.
int SoftenedBy(const Unit& victim, int damage) {
    if (victim.HasPassive("tiandu")) damage -= victim.hpmaxnow * 3 / 100;
    if (victim.HasPassive("jianshang")) damage = Cut(damage, victim.skill2.dmg);
    if (victim.Holds("huchi")) damage = Cut(damage, victim.BuffValue("huchi"));
    if (victim.HasPassive("kuangnu")) damage = Cut(damage, victim.skill2.dmg + 5 * victim.GetNuqiNum());
    return damage;
}

void DealPlainDamage(Hit& hit, bool canuseuh) {
    Unit& actor = hit.actor;
    PierceArmour(hit);
    // This damage has not been through DamageTo, so the victim's rage, marks and bodyguard are set
    // off here.
    FentanDamageTo(hit);
    AbsorbWithShields(hit);
    if (canuseuh) ApplyActorSoul(hit);
    hit.victimFell = hit.victim.DeHp(hit.damage);
    if (hit.victimFell) {
        if (actor.HasPassive("chongzhi")) actor.field.AtToFirst(actor);
        hit.victim.Dead();
    } else if (hit.damage >= 1) {
        AnswerWithPassive(hit);
        ApplySurvivalRules(hit);
    }
    // Life is read again instead of victimFell, as the steps above may have changed it since the
    // loss.
    if (!hit.victim.IsAlive()) CallAvengers(hit);
}

}  // namespace

bool Hit::Roll(int percent) const { return actor.field.Roll(percent); }

void Hit::NoteControl(bool landed) const {
    if (!landed) answers.dikangdanqis.push_back(&victim);
}

// A critical 500 with 80 extra on position 3 gives "+3+500,c-80++"; 40 reflected to an actor at
// position 1 adds "|+1+40++".
std::string Hit::EffectText() const {
    std::string loss = std::to_string(damage);
    if (critical) loss += ",c";
    if (extraDamage > 0) loss += '-' + std::to_string(extraDamage);
    std::string text = EntryText(victimFell, victim, loss, "", victimSoulFired);
    if (reflected > 0 || selfHeal > 0 || actorSoulFired) {
        text += '|' + EntryText(actorFell, actor, PositiveText(reflected), PositiveText(selfHeal), actorSoulFired);
    }
    return text;
}

void DamageTo(Hit& hit) {
    Unit& actor = hit.actor;
    // A base of 1000 gives 500 at an ndef of 300 and stays 1000 at 0.
    hit.damage = Divide(hit.baseDamage * kHalvingDefence, hit.ndef + kHalvingDefence);
    hit.critical = hit.Roll(actor.GetCrt());
    if (hit.critical) {
        hit.damage = actor.GetCrd() * hit.damage / 100;
        if (actor.HasPassive("zaiqi")) AdZaiqi(actor, 1, 0);
    }
    // The defence formula is already done, so a passive that lowers defence does not change this
    // hit. Rage that the victim gains below likewise comes too late to soften it.
    BeidongSkillXiaoguo(hit);
    hit.damage = SoftenedBy(hit.victim, hit.damage);
    FentanDamageTo(hit);
}

void FentanDamageTo(Hit& hit) {
    Unit& victim = hit.victim;
    hit.answers.jiuzhupos = victim.BuffValue("jiuzhu");
    if (victim.HasPassive("kuangnu") && hit.Roll(25)) AdNuqi(victim, 1, 0);
    if (victim.HasPassive("bugan")) AdBugan(victim, 1, 0);
}

void AbsorbWithShields(Hit& hit) {
    std::vector<Buff>& buffs = hit.victim.buffs;
    // Shields are used up one by one: 500 damage against 200 and 400 removes the first and leaves
    // 100 on the second. A bawang takes the whole blow whatever its value, and the critical with
    // it.
    while (Buff* shield = hit.damage >= 1 ? GetDun(hit.victim) : nullptr) {
        const bool swallows = shield->type == "bawang";
        const int absorbed = swallows ? hit.damage : std::min(hit.damage, shield->str);
        hit.damage -= absorbed;
        shield->str -= absorbed;
        if (swallows) hit.critical = false;
        // Erasing makes the pointer invalid, so it comes last. The index relies on GetDun pointing
        // into this same vector.
        if (swallows || shield->str == 0) buffs.erase(buffs.begin() + (shield - buffs.data()));
    }
}

void CallAvengers(Hit& hit) {
    for (Unit* mate : hit.victim.field.LivingTeamMates(hit.victim)) {
        if (mate->HasPassive("huangtian") && mate->IsCanAt()) hit.answers.huangtians.push_back(mate);
    }
}

void Aoediaoxue(Unit& actor, const Units& victims, int damage, Answers& answers, bool canuseuh) {
    answers.jiuzhupos = 0;
    std::vector<std::string> entries;
    for (Unit* victim : victims) {
        // A unit listed for a share may have fallen since, and the fallen take no more blows.
        if (!victim->IsAlive()) continue;
        // With kShared as index, rules meant for a skill's first hit, index 0, do not fire.
        Hit hit{.actor = actor,
                .target = *victim,
                .victim = *victim,
                .answers = answers,
                .index = Hit::kShared,
                .damage = damage};
        DealPlainDamage(hit, canuseuh);
        entries.push_back(hit.EffectText());
    }
    actor.field.Record("admg1duan", actor, "", Join(entries, "|"));
}

}  // namespace kw::simulation
