#pragma once

#include <string>
#include <string_view>

#include "core/state/text_map.h"

namespace kw::core {

/// A shipped text table whose lines are found by their first field.
class LineTable {
public:
    LineTable(std::string_view text, char separator);

    /// The first line with that key; "" when there is none.
    std::string Find(std::string_view key) const;

private:
    TextMap<std::string> lines_;
};

}  // namespace kw::core
