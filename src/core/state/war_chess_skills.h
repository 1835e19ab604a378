#pragma once

#include <string>
#include <string_view>

namespace kw::core {

/// What a general's war-chess skill does, from its code: "鼓舞" or "攻击 15". Empty for a code that says nothing.
std::string GetStrByZhujiangji(std::string_view code);

}  // namespace kw::core
