/*
 * Keeps the parameters of an action as named entries, or wraps one single value instead. Names are
 * compared without regard to case, and a linear search serves both reading and writing, so entries
 * keep the order in which they were first set.
 */
#include "net/action_param.h"

#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <stdexcept>

namespace kw::net {
namespace {

auto FindEntry(auto& entries, std::string_view name) {
    return std::ranges::find_if(entries, [name](const ActionParam::Entry& entry) {
        // Equal lengths are required first, which rules out mere prefixes and keeps the comparison
        // within both texts; a string_view need not end in a null.
        return entry.first.size() == name.size() && strncasecmp(entry.first.data(), name.data(), name.size()) == 0;
    });
}

}  // namespace

ActionParam::ActionParam(std::initializer_list<Entry> entries) {
    for (const auto& [name, value] : entries) Set(name, value);
}

ActionParam ActionParam::Around(std::any value) {
    ActionParam bag;
    bag._value.emplace(std::move(value));
    return bag;
}

void ActionParam::Set(std::string_view name, Value value) {
    // A bag that wraps a value takes no named entries: the call is silently dropped.
    if (HasValue()) return;
    if (const auto entry = FindEntry(_param, name); entry != _param.end()) {
        // Setting "ID" after "Id" replaces the value but keeps the first spelling and place.
        entry->second = std::move(value);
    } else {
        _param.emplace_back(name, std::move(value));
    }
}

const ActionParam::Value* ActionParam::operator[](std::string_view name) const {
    const auto entry = FindEntry(_param, name);
    return entry == _param.end() ? nullptr : &entry->second;
}

std::optional<std::string_view> ActionParam::FindText(std::string_view name) const {
    if (!(*this)[name]) return std::nullopt;
    return Get<std::string>(name);
}

void ActionParam::Foreach(const std::function<bool(const std::string&, const Value&)>& visit) const {
    for (const auto& [name, value] : _param) {
        if (!visit(name, value)) return;
    }
}

void ActionParam::ThrowMissing(std::string_view name) {
    throw std::out_of_range(fmt::format("no value of that type is named {}", name));
}

ActionResult ActionResult::None() {
    ActionResult result;
    result.none_ = true;
    return result;
}

}  // namespace kw::net
