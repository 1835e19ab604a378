/*
 * Parses an item from two '_'-separated halves, the plain fields and the effects, each split at
 * ','.
 */
#include "core/records/equip.h"

#include <algorithm>

#include "base/fields.h"
#include "base/lookup.h"

namespace kw::core {

Equip::Equip(std::string_view info) {
    const Fields parts(info, '_');
    parts.Cut(0, ',').ReadFrom(0, id, equipid, name, type, lv, ur, equipwjname, protype, zhuanshutexiao);
    texiao = Split(parts.View(1), ',');
}

bool Equip::isCanEquip(std::string_view pro) const {
    // The two combined words accept each of their classes; any other word must match exactly.
    if (protype == "剑枪骑") return IsOneOf(pro, "剑", "枪", "骑");
    if (protype == "剑枪骑弓") return IsOneOf(pro, "剑", "枪", "骑", "弓");
    return protype == pro;
}

bool Equip::HasTexiao(std::string_view effectName) const {
    return std::ranges::any_of(texiao, [&](const std::string& effect) {
        // "ax2" makes effect "a" active; "ax0" and a bare "a" do not.
        const Fields fields(effect, 'x');
        return fields.Has(1) && fields.View(0) == effectName && fields.View(1) != "0";
    });
}

}  // namespace kw::core
