/*
 * Reads the war-chess form, whose four fields leave the id and progress counts at 0.
 */
#include "core/records/achieve.h"

#include "base/fields.h"

namespace kw::core {

Achieve::Achieve(std::string_view info, bool) { Fields(info, '_').ReadFrom(0, name, desc, status, bonus); }

}  // namespace kw::core
