/*
 * Fills seven members by position, so their order here must match the text.
 */
#include "core/records/goal.h"

#include "base/fields.h"

namespace kw::core {

Goal::Goal(std::string_view info) { Fields(info, ',').ReadFrom(0, id, name, desc, status, bonus, tasknum, tasknummax); }

}  // namespace kw::core
