#pragma once

#include "simulation/hit.h"

// What the souls of the two units do to a hit, in the order in which a hit meets them.
namespace kw::simulation {

/// 麒麟 may ignore part of the defence.
void PierceArmour(Hit& hit);
/// The actor's soul adds damage, drains troops or pushes the victim's bar back.
void ApplyActorSoul(Hit& hit);
/// The victim's soul softens or reflects a hit that does damage.
void ApplyVictimSoul(Hit& hit);
/// After the victim survived damage: its dragon guard, its soul's answer and the control of the actor's soul.
void ApplySurvivalRules(Hit& hit);

}  // namespace kw::simulation
