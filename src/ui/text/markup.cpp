/*
 * Splits tagged text into plain text and coloured byte ranges. The constructor cuts and repairs
 * the input first, then reads it once with a stack of open colours, so the spans come out in order
 * and never overlap.
 */
#include "ui/text/markup.h"

#include <charconv>
#include <optional>

#include "base/text.h"

namespace kw::ui {
namespace {

/// Several screens of small print.
constexpr int kMostUnits = 6000;
constexpr std::string_view kCloseTag = "[-]";
constexpr std::size_t kOpenTagLength = 8;

std::optional<std::uint32_t> OpenTag(std::string_view text) {
    if (text.size() < kOpenTagLength || text.front() != '[' || text[kOpenTagLength - 1] != ']') return std::nullopt;
    std::uint32_t rgb = 0;
    const char* last = text.data() + kOpenTagLength - 1;
    // Parsing stops at the first character that is no hex digit, so reaching the closing bracket
    // proves that all six are digits.
    return std::from_chars(text.data() + 1, last, rgb, 16).ptr == last ? std::optional(rgb) : std::nullopt;
}

}  // namespace

Markup::Markup(std::string_view text, bool readTags) {
    const std::string valid = ValidUtf8(Utf16Prefix(text, kMostUnits));
    std::vector<std::uint32_t> colours;
    std::size_t runStart = 0;
    const auto endRun = [&] {
        // Uncoloured and empty runs leave no span. "a[FF0000]b[00FF00]c[-]d" gives "abcd" with
        // spans 1-2 red, 2-3 green and 3-4 red.
        if (!colours.empty() && plain.size() > runStart) spans.push_back({runStart, plain.size(), colours.back()});
        runStart = plain.size();
    };

    for (std::string_view rest = valid; !rest.empty();) {
        if (const auto rgb = readTags ? OpenTag(rest) : std::nullopt) {
            endRun();
            colours.push_back(*rgb);
            rest.remove_prefix(kOpenTagLength);
        } else if (readTags && rest.starts_with(kCloseTag)) {
            endRun();
            // A close tag with nothing open is still dropped from the text.
            if (!colours.empty()) colours.pop_back();
            rest.remove_prefix(kCloseTag.size());
        } else {
            plain += rest.front();
            rest.remove_prefix(1);
        }
    }
    endRun();
}

Markup Markup::Prefix(std::size_t bytes) const {
    Markup prefix;
    prefix.plain = plain.substr(0, bytes);
    for (const Span& span : spans) {
        if (span.begin < bytes) prefix.spans.push_back({span.begin, std::min(span.end, bytes), span.rgb});
    }
    return prefix;
}

}  // namespace kw::ui
