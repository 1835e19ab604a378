/*
 * Adds the refresh time to what `Goal` reads from the same text.
 */
#include "core/records/task.h"

#include "base/fields.h"
#include "base/log.h"
#include "core/records/server_clock.h"

namespace kw::core {

Task::Task(std::string_view info, const ServerClock& clock) : Goal(info) {
    LogDebug("{}", info);
    const std::int64_t stamp = Fields(info, ',').Int64(7);
    // `GetDateTime` would give even a stamp of 0 a date.
    if (stamp > 0) refreshDate = clock.GetDateTime(stamp);
}

}  // namespace kw::core
