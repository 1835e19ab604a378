/*
 * Finds the first step of a skill with a given timing, to test for it or to read its leading
 * effect.
 */
#include "core/state/passive_effects.h"

#include "base/lookup.h"
#include "base/numbers.h"
#include "core/records/zhandou_skill.h"

namespace kw::core {

bool HasTheBeidongXiaoguoType(std::string_view timing, const ZhandouSkill& skill) {
    return FindRow(skill.attacks, &ZhandouAttack::shiji, timing) != nullptr;
}

std::string GetTheBeidongXiaoguoType(std::string_view timing, const ZhandouSkill& skill) {
    const ZhandouAttack* step = FindRow(skill.attacks, &ZhandouAttack::shiji, timing);
    if (!step) return "";
    // Calling front() on an empty list is undefined, so this check has to come first.
    if (step->xiaoguos.empty()) throw MalformedText("a passive step of a skill has no effect");
    return step->xiaoguos.front();
}

}  // namespace kw::core
