#pragma once

#include <string>
#include <string_view>

namespace kw::core {

struct ZhandouSkill;

/// Whether a step of the skill acts at that timing, such as "主将技".
bool HasTheBeidongXiaoguoType(std::string_view timing, const ZhandouSkill& skill);
/// The first effect of the first such step; "" when there is no such step. Throws MalformedText if it has no effect.
std::string GetTheBeidongXiaoguoType(std::string_view timing, const ZhandouSkill& skill);

}  // namespace kw::core
