#pragma once

#include <string>
#include <string_view>

#include "simulation/battlefield.h"

namespace kw::simulation {

/// One use of a skill, paid for and aimed.
struct Cast {
    Battlefield& field;
    Unit& actor;
    const ZhandouSkill& skill;
    Unit& target;
    bool iscounter = false;

    bool IsNamed(std::string_view name) const { return skill.skillname == name; }
    /// Appends a record under the actor's position and the skill's name.
    void Record(std::string_view type, std::string effects = "") const {
        field.Record(type, actor, skill.skillname, std::move(effects));
    }
};

// The three families of skill. A damage skill gives false when the battle ended with its hits, so that nothing follows.
bool UseSingleTargetSkill(const Cast& cast);
bool UseAreaSkill(const Cast& cast);
void UseSupportSkill(const Cast& cast);

}  // namespace kw::simulation
