#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/colour.h"
#include "core/records/zhandou_wujiang.h"

namespace kw::battle {

/// A unit's skills in the order of their buttons.
inline constexpr std::array kSkillSlots{&core::ZhandouWujiang::skill1, &core::ZhandouWujiang::skill2,
                                        &core::ZhandouWujiang::skill3, &core::ZhandouWujiang::skillsp};

/// Those of them that have a name.
std::vector<core::ZhandouSkill> NamedSkills(const core::ZhandouWujiang& unit);
inline bool IsPassive(const core::ZhandouSkill& skill) { return skill.type == "beidong"; }
/// The turns that a skill still has to charge; 0 when it is ready, or when its counter is below 0 and says nothing.
int TurnsToCharge(const core::ZhandouSkill& skill);

/// Whom a skill can be aimed at.
enum class Aim { Nobody, Enemies, Allies, FallenAllies };
Aim AimOf(const core::ZhandouSkill& skill);
bool CanBeRevived(const core::ZhandouWujiang& unit);

/// 2 when the actor's profession counters the target's, 0 for the reverse, else 1.
int Kezhi(std::string_view actor, std::string_view target);
/// The colour of a target's arrow, by that answer.
Colour ArrowColour(int kezhi);

/// The strategy after that one in the cycle of its toggle, and the code that an automatic decision sends for it.
std::string_view NextStrategy(std::string_view strategy);
int StrategyCode(std::string_view strategy);

}  // namespace kw::battle
