/*
 * Parses the dump into users and picks those registered within a range of days. A record is split
 * at 'x' and read by position; the later fields may be absent, and then a default or a derived
 * value stands in.
 */
#include "operator/statistics/kw_user.h"

namespace kw::console {
namespace {

using core::DateTime;

constexpr int kFirstCounter = 13;
// The order is that of the fields: the first counter is field 13 and the last is field 23, which
// makes the 24 fields of a full record.
constexpr int KWUser::*kCounters[] = {&KWUser::firstdef,      &KWUser::lastdef,      &KWUser::lastdefnum,
                                      &KWUser::zhaoxiangvic,  &KWUser::zhaoxiangnum, &KWUser::wabaonum,
                                      &KWUser::qianghuajhnum, &KWUser::zhuxiannum,   &KWUser::cunzhuangnum,
                                      &KWUser::guanyuhaogan,  &KWUser::jxfightnum};

}  // namespace

KWUser::KWUser(std::string_view text, const core::ServerClock& clock) {
    const Fields fields(text, 'x');
    // A time of zero or less gives way to a fixed day in 2019, so the date arithmetic below still
    // has something to work on.
    const auto time = [&](int index, int month, int day) {
        return fields.Int(index) > 0 ? clock.GetDateTime(fields.Int(index)) : DateTime::FromDate(2019, month, day);
    };
    userid = fields.Text(0);
    nick = fields.Text(1);
    shebei = fields.View(2).empty() ? "0.1" : fields.Text(2);
    registertime = time(3, 6, 30);
    lastlogintime = time(4, 7, 1);
    lastdiconnectedtime = time(5, 7, 2);
    gamesecond = fields.Int(6);
    level = fields.Int(7);
    chongzhi = fields.Int(8);
    if (fields.Has(9)) gamesecondtoday = fields.Int(9);
    // Without field 11 the days come from the two times. If both of these are missing as well, 2
    // July less 30 June gives 2.
    loginday = fields.Has(11) ? fields.Int(11) : (lastdiconnectedtime - registertime).Days();
    if (fields.Has(12)) currentTaskNum = fields.Int(12);
    if (!fields.Has(kFirstCounter)) return;
    for (int index = kFirstCounter; const auto counter : kCounters) this->*counter = fields.Int(index++);
}

Users ReadDump(std::string_view dump, const core::ServerClock& clock) { return ReadRecords<KWUser>(dump, 'X', clock); }

Users RegisteredIn(const Users& users, DayRange days) {
    Users chosen;
    // The last day counts to its end: with 1 May as the last, 23:59 on that day is 0 whole days
    // later and stays, while the next midnight is 1 and drops out.
    std::ranges::copy_if(users, std::back_inserter(chosen), [&](const auto& user) {
        return user->registertime >= days.first && (user->registertime - days.last).Days() < 1;
    });
    return chosen;
}

}  // namespace kw::console
