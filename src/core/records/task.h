#pragma once

#include <string_view>

#include "core/records/date_time.h"
#include "core/records/goal.h"

namespace kw::core {

class ServerClock;

/// A daily task, a dispatch or a line of the shop.
struct Task : Goal {
    Task(std::string_view info, const ServerClock& clock);

    /// The zero date when it never refreshes.
    DateTime refreshDate;
};

}  // namespace kw::core
