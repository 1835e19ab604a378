/*
 * Reads a battle report from ':' fields and words its age. The clock that is passed in serves both
 * steps: it turns the time field into a date when reading, and gives the present moment when the
 * age is asked for.
 */
#include "core/records/zhanbao.h"

#include <fmt/format.h>

#include "base/fields.h"
#include "core/records/server_clock.h"

namespace kw::core {

Zhanbao::Zhanbao(std::string_view text, const ServerClock& clock) {
    const Fields fields(text, ':');
    jingongid = fields.Text(0);
    jingongname = fields.Text(1);
    lv = fields.Int(2);
    initstr = fields.Text(3);
    actionstr = fields.Text(4);
    time = clock.GetDateTime(fields.View(5));
    isvic = fields.Int(6);
    if (fields.Has(7)) iscanfuchou = fields.View(7) == "1";
    // The last field of the pair is tested, so both are read or neither is.
    if (fields.Has(9)) {
        bp = fields.Text(8);
        zbid = fields.Text(9);
    }
    if (fields.Has(13)) {
        jgname = fields.Text(10);
        defname = fields.Text(11);
        isjg = fields.Int(12);
        jdname = fields.Text(13);
    }
}

std::string Zhanbao::GetTimeInfo(const ServerClock& clock) const {
    const TimeSpan age = clock.GetNowTime() - time;
    // The largest unit that is not zero wins and the rest is dropped: 90 minutes give "1小时前".
    if (age.Days() > 0) return fmt::format("{}天前", age.Days());
    if (age.Hours() > 0) return fmt::format("{}小时前", age.Hours());
    if (age.Minutes() > 0) return fmt::format("{}分钟前", age.Minutes());
    return "1分钟内";
}

}  // namespace kw::core
