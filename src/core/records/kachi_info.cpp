/*
 * Reads a card pool from its '_' record, handing the start and end fields with the clock to
 * ReadPeriod.
 */
#include "core/records/kachi_info.h"

#include "base/fields.h"
#include "base/log.h"

namespace kw::core {

KachiInfo::KachiInfo(std::string_view info, const ServerClock& clock) {
    LogDebug("kachi:-------{}", info);
    const Fields fields(info, '_');
    fields.ReadFrom(0, name, tip);
    ReadPeriod(fields.View(2), fields.View(3), clock);
}

}  // namespace kw::core
