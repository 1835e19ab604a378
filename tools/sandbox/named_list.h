#pragma once

#include <algorithm>

#include "base/fields.h"
#include "base/text.h"
#include "sandbox/handlers.h"

namespace kw::sandbox {

/// A named text of the account that is a list, to take entries from and add them to.
struct NamedList {
    std::string name;
    char separator;

    /// Removes the first entry that passes the test and gives it; empty when there is none.
    template <class Test>
    std::string Take(Call& call, Test test) const {
        std::vector<std::string> entries = SplitNonEmpty(call.Text(name), separator);
        const auto found = std::ranges::find_if(entries, test);
        if (found == entries.end()) return "";
        const std::string taken = *found;
        entries.erase(found);
        call.account.texts[name] = Join(entries, std::string(1, separator));
        return taken;
    }

    /// An empty entry is left out.
    void Append(Call& call, const std::string& entry) const {
        const std::string entries = call.Text(name);
        call.account.texts[name] = entries.empty() || entry.empty() ? entries + entry : entries + separator + entry;
    }
};

}  // namespace kw::sandbox
