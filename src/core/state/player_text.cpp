/*
 * Cleans typed text for use in commands and measures its display width.
 */
#include "core/state/player_text.h"

#include <algorithm>

#include "base/text.h"

namespace kw::core {

std::string MsgStrReplace(std::string_view text) {
    std::string cleaned = ReplaceAll(ReplaceAll(text, ",", "，"), ".", "。");
    // Working byte by byte cannot split a character, because UTF-8 never uses ASCII bytes inside a
    // longer one.
    std::ranges::replace_if(
        cleaned,
        [](char byte) {
            return Contains("_|;:", {&byte, 1});
        },
        ' ');
    return cleaned;
}

int GetStringLength(std::string_view text) {
    const auto isHalfWidth = [](char byte) { return (byte >= '0' && byte <= '9') || byte == ' ' || byte == '%'; };
    // Halving the count with integer division rounds the width up: "123" gives 3 - 3 / 2 = 2.
    return Utf16Length(text) - static_cast<int>(std::ranges::count_if(text, isHalfWidth)) / 2;
}

}  // namespace kw::core
