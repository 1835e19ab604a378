#pragma once

#include <string>
#include <string_view>

#include "base/fields.h"
#include "core/records/server_clock.h"

namespace kw::console {

/// One user of the dump: 9 to 13, or 24, fields joined by 'x'.
struct KWUser {
    KWUser(std::string_view text, const core::ServerClock& clock);

    bool OnAndroid() const { return shebei.starts_with('a'); }

    std::string userid, nick, shebei;
    core::DateTime registertime, lastlogintime, lastdiconnectedtime;
    int gamesecond = 0, level = 0, chongzhi = 0, gamesecondtoday = 0, loginday = 0, currentTaskNum = 0;
    int firstdef = 0, lastdef = 0, lastdefnum = 0, zhaoxiangvic = 0, zhaoxiangnum = 0, wabaonum = 0;
    int qianghuajhnum = 0, zhuxiannum = 0, cunzhuangnum = 0, guanyuhaogan = 0, jxfightnum = 0;
};

using Users = Records<KWUser>;

/// The records of all users, joined by 'X'.
Users ReadDump(std::string_view dump, const core::ServerClock& clock);

/// Whole days, both ends included.
struct DayRange {
    core::DateTime first, last;
};

Users RegisteredIn(const Users& users, DayRange days);

}  // namespace kw::console
