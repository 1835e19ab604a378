#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/zhandou_attack.h"

namespace kw::core {

/// One skill of a battle unit. An empty text is an empty slot.
/// The server writes "name+kind+variant+description+cooldown[+charge[+step.step…]]".
/// The simulation needs cost and strength too: "name+kind+variant+cost+strength+description+cooldown".
struct ZhandouSkill {
    ZhandouSkill() = default;
    explicit ZhandouSkill(std::string_view info, bool isusenowcd = true);

    /// The server's six fields, without the steps; the simulation's form for a skill that has a cost or a strength.
    std::string SkillToString() const;
    bool IsCharged() const { return nowcd >= needcd; }

    std::string skillname;
    std::string type;
    std::string smalltype;
    int needcp = 0;
    int dmg = 0;
    std::string desc;
    int needcd = 0;
    int nowcd = 0;
    std::vector<ZhandouAttack> attacks;
};

}  // namespace kw::core
