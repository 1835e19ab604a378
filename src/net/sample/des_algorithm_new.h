#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "net/bytes.h"

namespace kw::net::sample {

/// The sample login's password cipher. It has the tables and rounds of DES, but counts bits from the least
/// significant, in blocks and in S-box results alike, and leaves out the final exchange: no DES library can stand in.
class DESAlgorithmNew {
public:
    /// Only the first 8 bytes of the key count.
    std::string EncodePwd(std::string_view password, std::string_view key) { return encode(key, password); }
    /// Throws MalformedBytes for an unfinished escape or block.
    std::string DecodePwd(std::string_view enciphered, std::string_view key);

    std::string encode(std::string_view key, std::string_view data);
    Bytes decode(std::string_view key, std::string_view enciphered);

    /// UTF-16, filled up to whole blocks with zero bytes.
    static Bytes string2Byte(std::string_view text);
    /// Letters and digits stand for themselves; any other byte is "%" and two hexadecimal digits.
    static std::string transCode(BytesView bytes);
    static Bytes deTransCode(std::string_view text);

private:
    enum Direction { ENCRYPT = 0, DECRYPT = 1 };
    /// Bit 0 is the first.
    using Bits = std::uint64_t;

    void generateKey(BytesView key);
    Bytes RunBlocks(BytesView input, Direction direction) const;
    Bits desRun(Bits block, Direction direction) const;

    std::array<Bits, 16> subKey{};
};

}  // namespace kw::net::sample
