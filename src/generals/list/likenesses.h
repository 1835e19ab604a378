#pragma once

#include <string_view>

namespace kw::generals {

/// The profession to draw a general in when only his name is known; "" leaves it to the picture.
std::string_view UsualProfession(std::string_view name);

}  // namespace kw::generals
