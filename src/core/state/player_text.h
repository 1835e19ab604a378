#pragma once

#include <string>
#include <string_view>

namespace kw::core {

/// What the player typed, with the separators of commands replaced so that it stays one field.
std::string MsgStrReplace(std::string_view text);

/// The width in full-width characters, rounded up: digits, spaces and '%' count a half.
int GetStringLength(std::string_view text);

}  // namespace kw::core
