#pragma once

#include <string_view>

namespace kw::core {

/// The bonus that a profession's speciality (zhuanjing) gives at a level; 0 for an unknown name.
int GetZhuanjingNumByProNameAndLv(std::string_view pro, std::string_view name, int level);

}  // namespace kw::core
