/*
 * Parses a whole text as a number, giving none or throwing when it is malformed, and turns numbers
 * into text or a clamped int. The parsers share one template, which tries the text as it stands
 * and trims it only if that fails.
 */
#include "base/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/text.h"

namespace kw {
namespace {

template <class Number>
std::optional<Number> ReadWhole(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Reading stops without an error at the first unusable character, so "12a" yields 12; only the
    // check of the end rejects it.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    if (const auto plain = ReadWhole<Number>(text)) return plain;
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and so
    // still fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return ReadWhole<Number>(text);
}

template <class Number>
Number OrThrow(std::optional<Number> value) {
    if (!value) throw MalformedText("a field is not a number");
    return *value;
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<std::int64_t> TryParseInt64(std::string_view text) { return TryParse<std::int64_t>(text); }

std::optional<float> TryParseFloat(std::string_view text) {
    const auto value = TryParse<float>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

int ParseInt(std::string_view text) { return OrThrow(TryParseInt(text)); }
std::int64_t ParseInt64(std::string_view text) { return OrThrow(TryParseInt64(text)); }
float ParseFloat(std::string_view text) { return OrThrow(TryParseFloat(text)); }

int Truncate(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting a double outside the range of int is undefined, so it is clamped first: 3e9 gives
    // 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

std::string FormatFloat(float value) { return fmt::format("{}", value); }

}  // namespace kw
