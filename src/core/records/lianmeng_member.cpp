/*
 * Reads one alliance member, keeping the line-ups as one text that LineUp splits on demand.
 */
#include "core/records/lianmeng_member.h"

#include "base/fields.h"

namespace kw::core {

LianmengMember::LianmengMember(std::string_view text) {
    const Fields fields(text, ',');
    // An empty number field counts as 0 and never reaches Int.
    const auto intOrZero = [&](int index) { return fields.View(index).empty() ? 0 : fields.Int(index); };
    lv = fields.Int(0);
    name = fields.Text(1);
    zhiwu = fields.Text(2);
    zhougongxian = intOrZero(3);
    zonggongxian = intOrZero(4);
    star = intOrZero(5);
    zhenrong = fields.Text(6);
    id = fields.Text(7);
    // Without a ninth field the status stays empty.
    if (fields.Has(8)) status = fields.Text(8);
}

std::string LianmengMember::LineUp(int index) const {
    const Fields lineUps(zhenrong, '.');
    return lineUps.Has(index) ? lineUps.Text(index) : "";
}

}  // namespace kw::core
