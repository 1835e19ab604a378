#include "net/sample/des_algorithm_new.h"

#include <fmt/format.h>

#include <ranges>
#include <span>
#include <utility>

#include "net/sample/des_tables.h"
#include "net/sample/utf16.h"

namespace kw::net::sample {
namespace {

using Bits = std::uint64_t;

constexpr int kHalfBlock = 32;
constexpr int kHalfKey = 28;

constexpr Bits First(int count, Bits bits) { return bits & ((Bits{1} << count) - 1); }

Bits transform(Bits bits, std::span<const std::uint8_t> table) {
    Bits result = 0;
    for (std::size_t j = 0; j < table.size(); ++j) result |= (bits >> (table[j] - 1) & 1) << j;
    return result;
}

/// Moves the first bits of half a key to its end.
Bits rotateL(Bits half, int places) { return First(kHalfKey, half >> places | half << (kHalfKey - places)); }

Bits sBox(Bits expanded) {
    constexpr DesTable<6> kColumnThenRow{5, 4, 3, 2, 6, 1};
    Bits result = 0;
    for (int box = 0; box < 8; ++box) {
        const Bits place = transform(expanded >> 6 * box, kColumnThenRow);
        result |= Bits{S_BOXSINGLE[64 * box + place]} << 4 * box;
    }
    return result;
}

Bits function(Bits half, Bits roundKey) { return transform(sBox(transform(half, E_TABLE) ^ roundKey), P_TABLE); }

/// The value of a digit or a letter, and -1 for any other character.
int convert(char character) {
    if (character >= '0' && character <= '9') return character - '0';
    if (character >= 'a' && character <= 'z') return character - 'a' + 10;
    if (character >= 'A' && character <= 'Z') return character - 'A' + 10;
    return -1;
}

}  // namespace

std::string DESAlgorithmNew::DecodePwd(std::string_view enciphered, std::string_view key) {
    std::u16string units = BytesToUnits(decode(key, enciphered));
    while (units.ends_with(u'\0')) units.pop_back();
    return ToUtf8(units);
}

std::string DESAlgorithmNew::encode(std::string_view key, std::string_view data) {
    generateKey(key);
    return transCode(RunBlocks(string2Byte(data), ENCRYPT));
}

Bytes DESAlgorithmNew::decode(std::string_view key, std::string_view enciphered) {
    generateKey(key);
    return RunBlocks(deTransCode(enciphered), DECRYPT);
}

Bytes DESAlgorithmNew::string2Byte(std::string_view text) {
    Bytes bytes = UnitsToBytes(ToUtf16(text));
    while (bytes.size() % sizeof(Bits) != 0) bytes += '\0';
    return bytes;
}

std::string DESAlgorithmNew::transCode(BytesView bytes) {
    std::string text;
    for (const char byte : bytes) {
        text += convert(byte) >= 0 ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return text;
}

Bytes DESAlgorithmNew::deTransCode(std::string_view text) {
    Bytes bytes;
    while (!text.empty()) {
        const char character = TakeNumber<char>(text);
        if (convert(character) >= 0) {
            bytes += character;
        } else {
            const std::string_view digits = TakeBytes(text, 2);
            bytes += static_cast<char>(16 * std::max(convert(digits[0]), 0) + std::max(convert(digits[1]), 0));
        }
    }
    return bytes;
}

void DESAlgorithmNew::generateKey(BytesView key) {
    Bits keyBits = 0;
    key.copy(reinterpret_cast<char*>(&keyBits), sizeof keyBits);
    const Bits chosen = transform(keyBits, PC1_Table);
    Bits c = First(kHalfKey, chosen);
    Bits d = chosen >> kHalfKey;
    for (std::size_t round = 0; round < subKey.size(); ++round) {
        c = rotateL(c, LOOP_TABLE[round]);
        d = rotateL(d, LOOP_TABLE[round]);
        subKey[round] = transform(c | d << kHalfKey, PC2_TABLE);
    }
}

Bytes DESAlgorithmNew::RunBlocks(BytesView input, Direction direction) const {
    Bytes output;
    while (!input.empty()) output += LittleEndian(desRun(TakeNumber<Bits>(input), direction));
    return output;
}

Bits DESAlgorithmNew::desRun(Bits block, Direction direction) const {
    const Bits permuted = transform(block, IP_TABLE);
    Bits left = First(kHalfBlock, permuted);
    Bits right = permuted >> kHalfBlock;
    if (direction == ENCRYPT) {
        for (const Bits key : subKey) left = std::exchange(right, function(right, key) ^ left);
    } else {
        for (const Bits key : std::views::reverse(subKey)) right = std::exchange(left, function(left, key) ^ right);
    }
    return transform(left | right << kHalfBlock, IPR_TABLE);
}

}  // namespace kw::net::sample
