#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>

namespace kw {

/// The element at an index that came from outside, or null.
template <class Range>
auto ElementAt(Range& range, std::int64_t index) -> decltype(&range[0]) {
    return index >= 0 && index < std::ssize(range) ? &range[index] : nullptr;
}

/// A copy of the element at an index that came from outside, or the fallback.
template <class Range, class Value = std::ranges::range_value_t<Range>>
Value ElementOr(const Range& range, std::int64_t index, std::type_identity_t<Value> fallback = {}) {
    const auto* element = ElementAt(range, index);
    return element ? *element : fallback;
}

/// The first row of a table whose column equals the key, or null: FindRow(kGrades, &Grade::name, "SSR").
template <class Table, class Column, class Key>
constexpr auto FindRow(Table& table, Column column, const Key& key) -> decltype(&*std::begin(table)) {
    for (auto& row : table) {
        if (std::invoke(column, row) == key) return &row;
    }
    return nullptr;
}

/// The first shared record whose field equals the key, or null: FindRecord(wujiangs, &Wujiang::id, id).
template <class List, class Field, class Key>
std::ranges::range_value_t<List> FindRecord(const List& records, Field field, const Key& key) {
    const auto* found = FindRow(records, field, key);
    return found ? *found : nullptr;
}

template <class Range, class Value>
constexpr bool IsIn(const Value& value, const Range& range) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

template <class Value, class... Choices>
constexpr bool IsOneOf(const Value& value, const Choices&... choices) {
    return ((value == choices) || ...);
}

}  // namespace kw
