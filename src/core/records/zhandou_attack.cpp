/*
 * Splits an attack step at '/' into three parts and the last of them at '?' into effects; `ToStr`
 * joins them again in the same order.
 */
#include "core/records/zhandou_attack.h"

#include "base/fields.h"

namespace kw::core {

ZhandouAttack::ZhandouAttack(std::string_view text) {
    const Fields fields(text, '/');
    shiji = fields.Text(0);
    attackinfo = fields.Text(1);
    xiaoguos = Split(fields.View(2), '?');
}

std::string ZhandouAttack::ToStr() const {
    std::string effects;
    for (const std::string& effect : xiaoguos) {
        if (!effects.empty()) effects += '?';
        effects += effect;
    }
    return shiji + '/' + attackinfo + '/' + effects;
}

}  // namespace kw::core
