/*
 * Converts text between UTF-8 and UTF-16, and UTF-16 units to and from bytes. ToUtf16 takes each
 * piece that Characters yields through CodePoint and splits large codes into surrogate pairs;
 * ToUtf8 joins the pairs and hands each code to AppendUtf8. The byte functions do no such
 * decoding, so a lone surrogate passes through them unchanged.
 */
#include "net/sample/utf16.h"

#include "base/text.h"

namespace kw::net::sample {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kFirstPair = 0x10000;

bool IsSurrogate(char32_t unit, char32_t kind) { return (unit & 0xFC00) == kind; }

char32_t CodePoint(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character.front());
    if (character.size() == 1) return lead < 0x80 ? lead : kReplacement;
    // The mask drops the length bits of the lead byte: for C3 A9 it is 1F, which leaves 3, and 3
    // << 6 | 0x29 gives U+00E9.
    char32_t code = lead & (0x7F >> character.size());
    for (const char byte : character.substr(1)) code = code << 6 | (byte & 0x3F);
    return code;
}

void AppendUtf8(std::string& text, char32_t code) {
    constexpr unsigned char kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    int following = (code >= 0x80) + (code >= 0x800) + (code >= kFirstPair);
    // For U+20AC two bytes follow: the lead is E0 | 2, then come 82 and AC.
    text += static_cast<char>(kLeads[following] | code >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const std::string_view character : Characters(text)) {
        const char32_t code = CodePoint(character);
        if (code < kFirstPair) {
            units += static_cast<char16_t>(code);
        } else {
            units += static_cast<char16_t>(kHighSurrogate + ((code - kFirstPair) >> 10));
            // The low ten bits need no subtraction, as 0x10000 has none of them set: U+1F600
            // becomes D83D DE00.
            units += static_cast<char16_t>(kLowSurrogate + (code & 0x3FF));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        if (IsSurrogate(code, kHighSurrogate) && i + 1 < units.size() && IsSurrogate(units[i + 1], kLowSurrogate)) {
            // The increment also consumes the low half, so the loop does not meet it again.
            code = kFirstPair + ((code - kHighSurrogate) << 10) + (units[++i] - kLowSurrogate);
        } else if (IsSurrogate(code, kHighSurrogate) || IsSurrogate(code, kLowSurrogate)) {
            code = kReplacement;
        }
        AppendUtf8(text, code);
    }
    return text;
}

Bytes UnitsToBytes(std::u16string_view units) {
    Bytes bytes;
    for (const char16_t unit : units) bytes += LittleEndian(unit);
    return bytes;
}

std::u16string BytesToUnits(BytesView bytes) {
    std::u16string units;
    while (!bytes.empty()) units += TakeNumber<char16_t>(bytes);
    return units;
}

}  // namespace kw::net::sample
