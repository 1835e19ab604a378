#pragma once

#include <string_view>

#include "base/lookup.h"

namespace kw::simulation {

/// One row of a table of rules: what happens for a skill name, a variant, a passive or a soul.
template <class Subject>
struct Rule {
    std::string_view key;
    void (*apply)(Subject&);
};

/// Applies the table's rule for that key, if it has one.
template <class Table, class Subject>
void ApplyRule(const Table& table, std::string_view key, Subject& subject) {
    if (const auto* rule = FindRow(table, &Rule<Subject>::key, key)) rule->apply(subject);
}

}  // namespace kw::simulation
