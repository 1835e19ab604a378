/*
 * Reads an event by position, handing fields 2 and 3, its start and end, to the Period base.
 */
#include "core/records/huodonginfo.h"

#include "base/fields.h"

namespace kw::core {

Huodonginfo::Huodonginfo(std::string_view info, const ServerClock& clock) {
    const Fields fields(info, '_');
    fields.ReadFrom(0, name, desc);
    ReadPeriod(fields.View(2), fields.View(3), clock);
    fields.ReadFrom(4, para, hdtype);
}

}  // namespace kw::core
