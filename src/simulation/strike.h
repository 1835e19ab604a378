#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "simulation/cast.h"
#include "simulation/hit.h"

namespace kw::simulation {

/// One use of a damage skill: the steps and the working values that the single-target and the area kind share.
class Strike {
public:
    explicit Strike(const Cast& cast) : cast_(cast) {}

    /// A hit with its defence and base damage.
    Hit BeginHit(Unit& victim, int index);
    /// Takes the damage from the victim's troops, or its share of it when others bear it too.
    void Land(Hit& hit);
    /// The victim fell: some passives give the actor the next turn.
    void RewardKill() const;
    /// Records a hit; the actor's buffs tick with the last one that was planned.
    void RecordHit(std::string_view type, std::string effects, bool isLast) const;
    /// Deals the partners of each linked victim their share.
    void ShareDamage();
    /// The actor is punished for a costly skill, and a counter has its after-action.
    void EndAction() const;

    Answers answers;
    /// By how much the last hit exceeded its victim's troops.
    int overkill = 0;

private:
    struct SharedDamage {
        Units partners;
        int share;
    };

    const Cast& cast_;
    std::vector<SharedDamage> shared_;
    bool actorFell_ = false;
};

}  // namespace kw::simulation
