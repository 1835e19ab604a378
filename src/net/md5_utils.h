#pragma once

#include "net/bytes.h"

namespace kw::net {

/// The digest that signs requests.
struct MD5Utils {
    /// 32 lower-case hexadecimal digits.
    static std::string Encrypt(BytesView bytes);
};

}  // namespace kw::net
