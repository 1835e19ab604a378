#pragma once

#include <string>
#include <string_view>

namespace kw::core {

/// What a general's war-chess skill does as commander (zhujiangji) or deputy, from its code: "箭术" or "攻击 5".
/// A code that says nothing known gives "".
std::string GetStrByZhujiangji(std::string_view code);

}  // namespace kw::core
