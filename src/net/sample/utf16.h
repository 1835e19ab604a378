#pragma once

#include <string>
#include <string_view>

#include "net/bytes.h"

namespace kw::net::sample {

/// What is not a character in the one form becomes U+FFFD in the other.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);

/// Two bytes a unit, the low one first.
Bytes UnitsToBytes(std::u16string_view units);
/// Throws MalformedBytes for an odd number of bytes.
std::u16string BytesToUnits(BytesView bytes);

}  // namespace kw::net::sample
