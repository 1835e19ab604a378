/*
 * Cuts a text into views at a separator, holding up to 32 in a fixed array and all of them in a
 * vector beyond that; the split functions copy those views into strings.
 */
#include "base/fields.h"

#include <fmt/format.h>

namespace kw {

Fields::Fields(std::string_view text, char separator) {
    for (auto cut = text.find(separator); cut != text.npos; cut = text.find(separator)) {
        Append({text.data(), cut});
        text.remove_prefix(cut + 1);
    }
    Append(text);
}

void Fields::Append(std::string_view field) {
    if (count_ < std::ssize(few_)) {
        few_[count_] = field;
    } else {
        // The 33rd field first copies the earlier 32 over, since begin() switches to many_ as soon
        // as it holds anything.
        if (many_.empty()) many_.assign(few_.begin(), few_.end());
        many_.push_back(field);
    }
    ++count_;
}

void Fields::Require(int count) const {
    // Reports the last index required, not the first one missing.
    if (count_ < count) ThrowMissing(count - 1);
}

void Fields::ThrowMissing(int index) const {
    throw MalformedText(fmt::format("field {} is missing from a text of {} fields", index, count_));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    const Fields fields(text, separator);
    return {fields.begin(), fields.end()};
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
    std::vector<std::string> parts = Split(text, separator);
    std::erase(parts, "");
    return parts;
}

}  // namespace kw
