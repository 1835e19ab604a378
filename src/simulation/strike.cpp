/*
 * Holds the steps from which a damage skill is put together. A hit is set up by BeginHit and lands
 * through Land, which leaves behind the overkill, the actor's fall and the shares owed by linked
 * partners. ShareDamage must therefore come after the landings whose shares it deals out.
 */
#include "simulation/strike.h"

#include "base/numbers.h"
#include "simulation/follow_ups.h"
#include "simulation/healing.h"
#include "simulation/souls.h"
#include "simulation/targeting.h"
#include "simulation/turn.h"

namespace kw::simulation {

Hit Strike::BeginHit(Unit& victim, int index) {
    // The base damage rounds down: strength 1000 at 80% gives 800. Passing actorFell_ on keeps a
    // fall from an earlier reflection known to this hit.
    Hit hit{.actor = cast_.actor,
            .target = cast_.target,
            .victim = victim,
            .answers = answers,
            .strength = cast_.skill.dmg,
            .index = index,
            .ndef = victim.GetDef(),
            .baseDamage = cast_.actor.GetStr() * cast_.skill.dmg / 100,
            .actorFell = actorFell_};
    // Needs ndef to be filled in already, since it scales that value.
    PierceArmour(hit);
    return hit;
}

void Strike::Land(Hit& hit) {
    Unit& actor = hit.actor;
    Unit& victim = hit.victim;
    actorFell_ = hit.actorFell;
    int loss = hit.Total();
    // The heal is six tenths of the whole loss, before linked partners divide it: 500 heals 300.
    if (Unit* wounded = actor.HasPassive("zhengfu") ? GetHpminSelf(actor) : nullptr) {
        HuifuAction(actor, *wounded, loss * 6 / 10);
    }
    if (actor.IsEnemySide()) victim.DeHpmax(loss * 30 / 100);
    if (victim.Holds("tongxin")) {
        Units partners = cast_.field.OtherLivingTeamMates(victim);
        std::erase_if(partners, [](const Unit* mate) { return !mate->Holds("tongxin"); });
        const int count = static_cast<int>(partners.size());
        hit.damage = loss = Divide(loss, count);
        hit.extraDamage = Divide(hit.extraDamage, count);
        // Partners lose nothing yet. Their share waits for ShareDamage, so they do not fall in the
        // middle of this hit.
        shared_.push_back({std::move(partners), loss});
    }
    // Must be read before DeHp lowers the troops. It is negative when the victim survives: a loss
    // of 300 against 1000 gives -700.
    overkill = loss - victim.hpnow;
    hit.victimFell = victim.DeHp(loss);
}

void Strike::RewardKill() const {
    if (cast_.actor.HasPassive("chongzhi") || cast_.actor.HasPassive("jiang")) cast_.field.AtToFirst(cast_.actor);
}

void Strike::RecordHit(std::string_view type, std::string effects, bool isLast) const {
    // A counter does not use up the actor's buffs.
    if (isLast && !cast_.iscounter) BuffDeTime(cast_.actor);
    cast_.Record(type, std::move(effects));
}

void Strike::ShareDamage() {
    for (const auto& [partners, share] : shared_) {
        if (share >= 1) Aoediaoxue(cast_.actor, partners, share, answers, false);
    }
}

void Strike::EndAction() const {
    CheckJiangji(cast_.actor, cast_.skill);
    if (cast_.iscounter) AtafterAction(cast_.actor);
}

}  // namespace kw::simulation
