#pragma once

#include <optional>
#include <string_view>

namespace kw::core {

/// The tip that refuses this account and password, if any.
std::optional<std::string_view> AccountProblem(std::string_view account, std::string_view password);

/// The tip that refuses this role name, if any. An empty name is allowed.
std::optional<std::string_view> RoleNameProblem(std::string_view name);

/// Whether the text holds only ASCII letters, digits and common Chinese characters.
bool IsHanzi(std::string_view text);

}  // namespace kw::core
