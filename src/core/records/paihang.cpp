/*
 * Reads one ranking row, whose last two items may be missing.
 */
#include "core/records/paihang.h"

#include "base/fields.h"
#include "base/log.h"

namespace kw::core {

Paihang::Paihang(std::string_view info) {
    LogDebug("{}", info);
    const Fields fields(info, ',');
    fields.ReadFrom(0, id, name, rank, power, lv);
    // A "-1" becomes "0"; without item 5 the text stays empty.
    if (fields.Has(5)) duanwei = fields.View(5).starts_with('-') ? "0" : fields.Text(5);
    if (fields.Has(6)) time = fields.Text(6);
}

}  // namespace kw::core
