#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kw::ui {

/// A text with its colour tags read: "[RRGGBB]" opens a colour and "[-]" returns to the one before.
/// Anything else in brackets is text. Broken UTF-8 becomes '?', and a text too long to show is cut.
struct Markup {
    struct Span {
        std::size_t begin = 0, end = 0;
        std::uint32_t rgb = 0;
    };

    Markup() = default;
    explicit Markup(std::string_view text, bool readTags = true);

    /// The first `bytes` of the plain text, with their colours.
    Markup Prefix(std::size_t bytes) const;

    std::string plain;
    std::vector<Span> spans;
};

}  // namespace kw::ui
