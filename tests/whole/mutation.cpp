/*
 * Makes a broken reply out of a good one, to see what the client does with it. Damaged either
 * changes the status or picks a field, lets Harm spoil a copy of its text and puts that back. The
 * caller's generator makes the choices, so a seed repeats the same damage.
 */
#include "whole/mutation.h"

#include "base/text.h"

namespace kw::test {
namespace {

constexpr std::string_view kSeparators = ",|_+=#$&;.:>*x ", kDigits = "0123456789";
constexpr const char* kNumbers[] = {"0",      "-1",         "7",           "99",
                                    "100000", "2147483647", "-2147483648", "99999999999999999999"};
constexpr int kStatuses[] = {-1, 0, 1, 2, 3, 4, 10, 11, 90, 99, 100, 110, 111, 112, 2147483647};

template <class Range>
auto AnyOf(const Range& range, platform::Random& random) {
    // The range must not be empty.
    return range[random.Range(0, static_cast<int>(std::size(range)))];
}

// The end counts as a place too: "abc" gives 0 to 3, and an empty text gives 0.
std::size_t AnyPlace(const std::string& text, platform::Random& random) {
    return random.Range(0, static_cast<int>(text.size()) + 1);
}

void ReplaceNumber(std::string& text, platform::Random& random) {
    const auto digit = text.find_first_of(kDigits, AnyPlace(text, random));
    if (digit == text.npos) return;
    // Widens the find to the whole number: in "a,123,b" a hit on the 2 replaces 123. At the start
    // of the text npos + 1 wraps to 0.
    const auto start = text.find_last_not_of(kDigits, digit) + 1;
    text.replace(start, text.find_first_not_of(kDigits, digit) - start, AnyOf(kNumbers, random));
}

void DropPart(std::string& text, platform::Random& random) {
    const auto start = text.find_first_of(kSeparators, AnyPlace(text, random));
    // Cuts up to the next separator of the same kind, so "a,b|c,d" becomes "a,d" from the first
    // comma. Without another one, the rest goes.
    if (start != text.npos) text.erase(start, text.find(text[start], start + 1) - start);
}

void Harm(std::string& text, Damage damage, platform::Random& random) {
    switch (damage) {
        case Damage::Emptied: text.clear(); break;
        case Damage::CutShort: text.resize(AnyPlace(text, random)); break;
        case Damage::ExtraSeparator:
            text.insert(AnyPlace(text, random), random.Range(1, 4), AnyOf(kSeparators, random));
            break;
        case Damage::MissingPart: DropPart(text, random); break;
        // FF never occurs in UTF-8, and E4 BA lacks its third byte.
        case Damage::InvalidUtf8: text.insert(AnyPlace(text, random), "\xFF\xE4\xBA[ff00"); break;
        case Damage::WildNumbers:
            // A text of 250 bytes gets one to three replacements.
            for (int count = random.Range(1, 2 + static_cast<int>(text.size()) / 100); count > 0; --count)
                ReplaceNumber(text, random);
            break;
        case Damage::AnyStatus: break;
    }
}

}  // namespace

sandbox::Reply Damaged(sandbox::Reply reply, const sandbox::Command& command, Damage damage, platform::Random& random) {
    if (damage == Damage::AnyStatus) return reply.Status(AnyOf(kStatuses, random));

    std::vector<std::string_view> fields;
    for (const std::string_view field : sandbox::Reply::FieldNames(command.action)) {
        // Fields named pstr are entered three times below, which makes them three times as likely
        // as another.
        const bool content = field != "testpa" && field != "actionstatus" && !reply.Get(field).empty();
        // A damaged address could send the client to some other machine.
        if (content && !Contains(reply.Get(field), "127.0.0.1"))
            fields.insert(fields.end(), field.starts_with("pstr") ? 3 : 1, field);
    }
    const std::string_view field = fields.empty() ? "pstr2" : AnyOf(fields, random);
    std::string text = reply.Get(field);
    // Asked again because the fallback to pstr2 has not passed the test above.
    if (!Contains(text, "127.0.0.1")) Harm(text, damage, random);
    return reply.Set(field, std::move(text));
}

}  // namespace kw::test
