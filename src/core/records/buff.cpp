/*
 * Converts buffs between their '+'-joined text and the struct. Writing puts out six fields even
 * when reading found four, so "str+20+2+a" comes back as "str+20+2+a+0+".
 */
#include "core/records/buff.h"

#include <fmt/format.h>

namespace kw::core {

Buff::Buff(std::string_view text) {
    const Fields fields(text, '+');
    type = fields.View(0);
    str = fields.Int(1);
    time = fields.Int(2);
    icon = fields.View(3);
    if (fields.Has(4)) iscannoqusan = fields.View(4) == "1";
    if (fields.Has(5)) desc = fields.View(5);
}

std::string Buff::BuffToString() const {
    std::string text;
    AppendTo(text);
    return text;
}

void Buff::AppendTo(std::string& text) const {
    text.append(type).append(1, '+');
    text.append(fmt::format_int(str).c_str()).append(1, '+');
    text.append(fmt::format_int(time).c_str()).append(1, '+');
    text.append(icon).append(iscannoqusan ? "+1+" : "+0+").append(desc);
}

std::vector<Buff> ReadBuffs(const Fields& fields, int first) {
    // An empty first field stands for no buffs, so none is built from it; the Has test also keeps
    // begin() + first within the fields.
    if (!fields.Has(first) || fields.View(first).empty()) return {};
    return std::vector<Buff>(fields.begin() + first, fields.end());
}

}  // namespace kw::core
