#pragma once

#include <string_view>

#include "core/records/goal.h"

namespace kw::core {

/// An achievement, or a reward of an event that is kept as one.
struct Achieve : Goal {
    explicit Achieve(std::string_view info) : Goal(info) {}
    /// The war-chess form, "name_desc_status_bonus". The flag only tells the two forms apart.
    Achieve(std::string_view info, bool iszhanqi);
};

}  // namespace kw::core
