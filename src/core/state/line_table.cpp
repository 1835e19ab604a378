/*
 * Indexes a text table's lines by what precedes the separator; emplace keeps the first line of a
 * repeated key.
 */
#include "core/state/line_table.h"

#include "base/fields.h"
#include "base/text.h"

namespace kw::core {

LineTable::LineTable(std::string_view text, char separator) {
    for (const std::string_view line : Fields(text, '\n')) lines_.emplace(Before(line, separator), line);
}

std::string LineTable::Find(std::string_view key) const { return TextOf(lines_, key); }

}  // namespace kw::core
