#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

/// The length in UTF-16 units, which is what the game's length rules count. A broken byte counts as one.
int Utf16Length(std::string_view text);
/// The longest start of the text that has at most `units` UTF-16 units.
std::string_view Utf16Prefix(std::string_view text, int units);

/// The text cut into its characters; a broken byte is a character of its own.
std::vector<std::string_view> Characters(std::string_view text);
std::string_view FirstCharacter(std::string_view text);
std::string_view LastCharacter(std::string_view text);
/// The text with every broken byte, and every zero byte, replaced by '?'.
std::string ValidUtf8(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
std::string_view Trim(std::string_view text);
/// What stands before the first separator; the whole text when it has none.
inline std::string_view Before(std::string_view text, char separator) { return text.substr(0, text.find(separator)); }
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Texts or numbers with a separator between them.
template <class Range>
std::string Join(const Range& parts, std::string_view separator) {
    return fmt::to_string(fmt::join(parts, separator));
}

/// The 32-bit FNV-1a hash.
constexpr std::uint32_t Fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
    return hash;
}

}  // namespace kw
