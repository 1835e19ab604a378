/*
 * Splits reward text at a separator into a Reward; optional fields that are absent leave the soul
 * null and the description empty.
 */
#include "core/widgets/reward.h"

#include "base/fields.h"
#include "core/records/jianghun.h"
#include "core/widgets/item_names.h"

namespace kw::core {

Reward Reward::FromRecord(std::string_view text) {
    const Fields fields(text, ',');
    // "武将" stands where the number would and counts as one.
    Reward reward{fields.Text(0), fields.View(1) == "武将" ? 1 : fields.Int(1)};
    if (!fields.Has(2)) return reward;
    if (fields.View(2) == "jianghun") reward.soul = std::make_shared<Jianghun>(fields.View(3));
    if (IsBlank(fields.View(2)) && fields.Has(3)) reward.desc = fields.Text(3);
    return reward;
}

Reward Reward::FromNameAndCount(std::string_view text) {
    const Fields fields(text, 'x');
    return {fields.Text(0), fields.Int(1)};
}

}  // namespace kw::core
