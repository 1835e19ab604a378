/*
 * Takes a picture name such as "units/guard_melee_07#3,FF8800" apart into path, folder, name,
 * frame and hints. The constructor cuts from the outside inwards, and the hints are only read as
 * text, number or colour when asked for.
 */
#include "ui/art/subject.h"

#include <charconv>
#include <optional>

#include "base/text.h"
#include "ui/theme.h"

namespace kw::ui::art {
namespace {

std::optional<int> ReadNumber(std::string_view text, int base = 10) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base);
    // Parsing stops at the first bad character and accepts a minus sign, so "7x" and "-7" need
    // these extra tests to be refused.
    return error == std::errc() && stop == end && number >= 0 ? std::optional(number) : std::nullopt;
}

bool RemoveSuffix(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix)) return false;
    text.remove_suffix(suffix.size());
    return true;
}

/// Cuts "_07" off the name and gives its number, or -1.
int RemoveFrame(std::string_view& name) {
    const auto mark = name.rfind('_');
    const auto frame = mark == name.npos ? std::nullopt : ReadNumber(name.substr(mark + 1));
    if (frame) name = name.substr(0, mark);
    return frame.value_or(-1);
}

}  // namespace

Subject::Subject(std::string_view pictureName) : path(pictureName.substr(0, pictureName.rfind('#'))), name(path) {
    if (path.size() < pictureName.size()) hints = pictureName.substr(path.size() + 1);
    if (Contains(path, "/")) {
        folder = Before(path, '/');
        name = path.substr(path.rfind('/') + 1);
    }
    portrait = RemoveSuffix(name, "icon");
    if (!portrait) frame = RemoveFrame(name);
    // Must follow RemoveFrame, because "_melee" ends the name only once "_07" is gone. Without a
    // frame number the suffix stays in the name.
    attacking = frame >= 0 && RemoveSuffix(name, "_melee");
}

std::string_view Subject::Hint(int index) const {
    std::string_view rest = hints;
    // The last hint has no comma after it, so the step is capped at what is left.
    for (; index > 0; --index) rest.remove_prefix(std::min(rest.size(), Before(rest, ',').size() + 1));
    return Before(rest, ',');
}

int Subject::NumberHint(int index, int fallback) const { return ReadNumber(Hint(index)).value_or(fallback); }

Colour Subject::ColourHint(int index) const { return ReadColour(Hint(index)); }

std::uint32_t Subject::Hash() const { return Fnv1a(name); }

// The hash leaves out folder, frame and hints, so all frames of a figure wear the same cloth.
Colour Subject::Cloth() const { return theme::kCloths[Hash() % theme::kCloths.size()]; }

Colour ReadColour(std::string_view hex) { return Colour::Hex(ReadNumber(hex, 16).value_or(0xFFFFFF)); }

}  // namespace kw::ui::art
