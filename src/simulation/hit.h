#pragma once

#include <string>

#include "simulation/unit.h"

namespace kw::simulation {

/// Who will answer a damage skill once its hits are over. The lists keep their order and their duplicates.
struct Answers {
    int jiuzhupos = 0;   ///< The last victim's bodyguard, or 0.
    Units huangtians;    ///< They avenge a fallen teammate.
    Units dikangdanqis;  ///< They resisted a control.
    Units danqis;        ///< Their 浑身是胆 fired.
    Units qinglongs;     ///< Their 青龙 fired.
    Units zhenlongs;     ///< Their 真龙护体 fired.
};

/// One blow on one victim, as the rules work it out.
struct Hit {
    /// The `index` of damage that was shared out or spilled over, and so is none of the skill's hits.
    static constexpr int kShared = -1;

    Unit& actor;
    /// The unit aimed at. Some souls look at it even when an area skill strikes another.
    Unit& target;
    Unit& victim;
    Answers& answers;
    int strength = 0;  ///< The skill's `dmg`.
    int index = 0;     ///< Which of the skill's hits this is, from 0.
    int ndef = 0;
    int baseDamage = 0;
    int damage = 0;
    int extraDamage = 0;
    int selfHeal = 0;
    int reflected = 0;
    bool critical = false;
    bool actorSoulFired = false;
    bool victimSoulFired = false;
    bool victimFell = false;
    bool actorFell = false;

    bool Roll(int percent) const;
    int Total() const { return damage + extraDamage; }
    /// Takes the outcome of a control on the victim, who may answer one that it resisted.
    void NoteControl(bool landed) const;
    /// "death+position+damage++soul", followed by the actor's part when anything happened to the actor.
    std::string EffectText() const;
};

/// Turns the base damage into the damage: defence, the critical roll and both sides' passives.
void DamageTo(Hit& hit);
/// What any damage sets off in the victim, even damage that was shared out: rage, marks and the bodyguard.
void FentanDamageTo(Hit& hit);
void AbsorbWithShields(Hit& hit);
/// Lists the victim's teammates who will avenge it.
void CallAvengers(Hit& hit);

/// Deals the same damage to each unit that still stands, in one record. `canuseuh` lets the actor's damage souls apply.
void Aoediaoxue(Unit& actor, const Units& victims, int damage, Answers& answers, bool canuseuh);

}  // namespace kw::simulation
