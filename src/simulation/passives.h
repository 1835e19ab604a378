#pragma once

#include "simulation/hit.h"

namespace kw::simulation {

/// Applies the actor's on-hit passive to the victim.
void BeidongSkillXiaoguo(Hit& hit);
/// The passive of a victim that survived damage.
void AnswerWithPassive(Hit& hit);

}  // namespace kw::simulation
