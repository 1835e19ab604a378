/*
 * Keeps the condition as raw text and splits it again at each query.
 */
#include "core/records/kw_task.h"

#include "base/fields.h"
#include "base/text.h"

namespace kw::core {

KWTask::KWTask(std::string_view text) {
    const Fields fields(text, ',');
    id = fields.Int(0);
    desc = fields.Text(1);
    overtiaojian = fields.Text(2);
}

int KWTask::GetTiaojianId() const { return ParseInt(Before(overtiaojian, '_')); }

bool KWTask::HasConditionType(std::string_view type) const { return Before(overtiaojian, '_') == type; }

// The type is field 0, so for "5_7_2" type "5" with field 1 gives 7, while type "1" gives 0.
int KWTask::ConditionNumber(std::string_view type, int field) const {
    return HasConditionType(type) ? Fields(overtiaojian, '_').Int(field) : 0;
}

std::string KWTask::ConditionText(std::string_view type, int field) const {
    return HasConditionType(type) ? Fields(overtiaojian, '_').Text(field) : "";
}

}  // namespace kw::core
