#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kw {

/// Text from outside that lacks a field or holds a bad number. The message never quotes the text: it may be a secret.
class MalformedText : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Decimal numbers, with an optional sign and surrounding white space. Anything else, or an overflow, gives none.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);

/// The same, throwing MalformedText.
int ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);

/// Division that truncates toward zero and gives 0 for a zero divisor. Use it wherever the divisor comes from outside.
constexpr int Divide(int a, int b) { return b == 0 ? 0 : b == -1 ? -a : a / b; }
constexpr std::int64_t Divide64(std::int64_t a, std::int64_t b) { return b == 0 ? 0 : b == -1 ? -a : a / b; }
constexpr int Remainder(int a, int b) { return b == 0 || b == -1 ? 0 : a % b; }

/// part / whole, and 0 when the whole is 0.
constexpr float Ratio(double part, double whole) { return whole == 0 ? 0.0f : static_cast<float>(part / whole); }

/// Truncates toward zero, saturating at the ends of the range; not-a-number gives 0.
int Truncate(double value);

/// The shortest decimal form: "512", "0.25".
std::string FormatFloat(float value);

}  // namespace kw
