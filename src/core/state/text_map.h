#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/numbers.h"

namespace kw::core {

/// A table whose keys are texts; it can be searched with a string view.
template <class Value>
using TextMap = std::map<std::string, Value, std::less<>>;

/// The text under that key; "" when there is none.
inline std::string TextOf(const TextMap<std::string>& table, std::string_view key) {
    const auto entry = table.find(key);
    return entry == table.end() ? "" : entry->second;
}

/// Throws MalformedText when the table has that key already.
template <class Value>
void AddOnce(TextMap<Value>& table, std::string_view key, Value value) {
    if (!table.emplace(key, std::move(value)).second) throw MalformedText("a table has one key twice");
}

}  // namespace kw::core
