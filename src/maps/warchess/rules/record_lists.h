#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"

namespace kw::maps {

/// One record per field. Unlike `ReadRecords`, it holds them by value and reads "" as one malformed record.
template <class Record>
std::vector<Record> ReadValues(std::string_view text, char separator) {
    const Fields fields(text, separator);
    return std::vector<Record>(fields.begin(), fields.end());
}

/// The `ToStr` of each record, shared or not, with a separator between them.
template <class List>
std::string JoinRecords(const List& records, char separator) {
    std::string text;
    for (const auto& record : records) {
        if (!text.empty()) text += separator;
        if constexpr (requires { record->ToStr(); }) {
            text += record->ToStr();
        } else {
            text += record.ToStr();
        }
    }
    return text;
}

}  // namespace kw::maps
