/*
 * Reads a preset of souls from its comma record.
 */
#include "core/records/jianghunye.h"

#include <algorithm>

#include "base/fields.h"

namespace kw::core {

Jianghunye::Jianghunye(std::string_view info) {
    const Fields fields(info, ',');
    id = fields.Text(0);
    // Any other number of fields leaves the six soul ids empty and just the id set.
    if (fields.Count() < 7 || fields.Count() > 9) return;
    std::copy_n(fields.begin() + 1, jianghunids.size(), jianghunids.begin());
    if (fields.Has(7)) name = fields.Text(7);
    if (fields.Has(8)) wujiangid = fields.Text(8);
}

}  // namespace kw::core
