/*
 * Stores numbers as texts, and checks an address before it reaches the browser.
 */
#include "platform/device.h"

#include <algorithm>

#include "base/numbers.h"

namespace kw::platform {

// Text that is not a number reads as 0, just as a missing key does.
int KeyStore::GetInt(std::string_view key) const { return TryParseInt(GetString(key)).value_or(0); }

void KeyStore::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

bool Browser::Open(std::string_view address) {
    const bool web = address.starts_with("http://") || address.starts_with("https://");
    // The byte is unsigned because the bytes of non-ASCII text would be negative in a signed char
    // and pass for blanks.
    const auto blank = [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; };
    if (!web || std::ranges::any_of(address, blank)) return false;
    Launch(std::string(address));
    return true;
}

}  // namespace kw::platform
