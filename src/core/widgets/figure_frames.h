#pragma once

#include <string_view>

namespace kw::core {

/// How many frames the idle and the attack cycle of a figure have.
int IdleFrameCount(std::string_view figure);
int AttackFrameCount(std::string_view figure);

}  // namespace kw::core
