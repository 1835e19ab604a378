/*
 * Measures, cuts and repairs UTF-8 text, and trims and replaces within it. The character walks go
 * through TakeCharacter, which removes at least one byte from a non-empty text, so they end even
 * on broken input. Results returned as views point into the caller's text and must not outlive it.
 */
#include "base/text.h"

namespace kw {
namespace {

/// The byte count of the well-formed character that opens a non-empty text, or 0.
std::size_t SoundLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (byte(0) < 0x80) return 1;
    // Bytes 0x80 to 0xBF only continue a character, and those from 0xF8 on never occur in UTF-8,
    // so neither can open one.
    const std::size_t length = byte(0) >= 0xF8   ? 0
                               : byte(0) >= 0xF0 ? 4
                               : byte(0) >= 0xE0 ? 3
                               : byte(0) >= 0xC0 ? 2
                                                 : 0;
    if (length == 0 || length > text.size()) return 0;

    // Keeps the lead byte's share of the code. For E2 82 AC the mask is 0x0F, leaving 2, and the
    // two bytes that follow make it 0x20AC.
    char32_t code = byte(0) & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(i) & 0x3F);
    }
    // The least code that needs each length. C0 80 decodes to 0, below 0x80, and so is refused as
    // overlong.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= kLeast[length] && code <= 0x10FFFF && !surrogate ? length : 0;
}

std::string_view TakeCharacter(std::string_view& text) {
    const std::string_view character = FirstCharacter(text);
    text.remove_prefix(character.size());
    return character;
}

// Four-byte characters lie above 0xFFFF and take a surrogate pair in UTF-16.
int Utf16Units(std::string_view character) { return character.size() == 4 ? 2 : 1; }

}  // namespace

int Utf16Length(std::string_view text) {
    int units = 0;
    while (!text.empty()) units += Utf16Units(TakeCharacter(text));
    return units;
}

std::string_view Utf16Prefix(std::string_view text, int units) {
    std::size_t bytes = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view character = TakeCharacter(rest);
        units -= Utf16Units(character);
        // A character that does not fit is left out whole: with one unit left, a four-byte one
        // brings the count to -1 and ends the walk.
        if (units < 0) break;
        bytes += character.size();
    }
    return text.substr(0, bytes);
}

std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) characters.push_back(TakeCharacter(text));
    return characters;
}

std::string_view FirstCharacter(std::string_view text) {
    // A broken byte is taken alone, so that decoding can resume at the very next one.
    return text.empty() ? text : text.substr(0, std::max<std::size_t>(SoundLength(text), 1));
}

std::string_view LastCharacter(std::string_view text) {
    std::string_view last;
    while (!text.empty()) last = TakeCharacter(text);
    return last;
}

std::string ValidUtf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    while (!text.empty()) {
        // Judged before TakeCharacter moves the text past this character.
        const bool sound = text.front() != '\0' && SoundLength(text) > 0;
        const std::string_view character = TakeCharacter(text);
        valid += sound ? character : "?";
    }
    return valid;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kSpace);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search resumes after each match and never looks into `to`, so replacing "a" with "aa"
    // ends. An empty `from` would match at 0 forever, hence the test, which leaves the text
    // unchanged.
    for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

}  // namespace kw
