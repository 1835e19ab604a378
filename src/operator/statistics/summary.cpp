/*
 * Works out the figures of the summary from a table, where an entry pairs a label with a function
 * that tells what one user adds. Figure::Text runs that function over the users and splits the
 * total by device tag. Most of the functions are templates filled in with a threshold, and these
 * add 1 or 0 for a user.
 */
#include "operator/statistics/summary.h"

#include <fmt/format.h>

#include "base/lookup.h"

namespace kw::console {
namespace {

using core::DateTime;

// A record with an empty tag was given "0.1" by KWUser, which is not listed here, so it counts
// among the others.
constexpr std::string_view kListedTags[] = {"1.0", "1.1", "1.2", "1.3", "1.4", "1.5",
                                            "1.6", "1.7", "1.8", "1.9", "2.0"};

bool IsListed(const KWUser& user) { return IsIn(user.shebei, kListedTags); }

// Counts days from one fixed origin, so 23:50 and 00:10 are different days although only 20
// minutes lie between them.
bool SameDay(DateTime a, DateTime b) { return (a - DateTime()).Days() == (b - DateTime()).Days(); }

template <int KWUser::*value, int least>
int AtLeast(const KWUser& user, DateTime) {
    return user.*value >= least;
}

// Measures whole 24-hour spans, not calendar days: registered on 1 July at 20:00 and last seen on
// 2 July at 19:00 makes 23 hours, so day 1 is not reached.
template <int day>
int Reached(const KWUser& user, DateTime) {
    return (std::max(user.lastlogintime, user.lastdiconnectedtime) - user.registertime).Days() >= day;
}

template <int day, int listedSeconds, int otherSeconds>
int Retained(const KWUser& user, DateTime today) {
    // The limit itself does not pass: 13999 asks for at least 14000 seconds.
    return Reached<day>(user, today) && user.gamesecond > (IsListed(user) ? listedSeconds : otherSeconds);
}

int ActiveToday(const KWUser& user, DateTime today) {
    const bool seenToday = SameDay(user.lastlogintime, today) || SameDay(user.lastdiconnectedtime, today);
    return user.level >= 6 && user.gamesecondtoday >= 1200 && seenToday && !SameDay(user.registertime, today);
}

int IsReal(const KWUser& user, DateTime) { return user.level >= 3 || user.gamesecond >= 300; }

// The plain retention lines count the day of registration as the first, so the three-day line asks
// for 2 whole days and the seven-day line for 6. The page lists its lines in this order.
constexpr Figure kFigures[] = {
    {"playernum", "玩家数", [](const KWUser&, DateTime) { return 1; }},
    {"trueplayernum", "真实玩家", IsReal},
    {"more1hourplayernum", "游戏满1小时", AtLeast<&KWUser::gamesecond, 3600>},
    {"more5hourplayernum", "游戏满5小时", AtLeast<&KWUser::gamesecond, 18000>},
    {"morelv10num", "10级及以上", AtLeast<&KWUser::level, 10>},
    {"morelv20num", "20级及以上", AtLeast<&KWUser::level, 20>},
    {"morelv30num", "30级及以上", AtLeast<&KWUser::level, 30>},
    {"morelv40num", "40级及以上", AtLeast<&KWUser::level, 40>},
    {"morelv50num", "50级及以上", AtLeast<&KWUser::level, 50>},
    {"chongzhi", "充值总额", [](const KWUser& user, DateTime) { return std::max(user.chongzhi, 0); }},
    {"chongzinum", "充值人数", AtLeast<&KWUser::chongzhi, 1>},
    {"huoyuetodaynum", "今日活跃", ActiveToday},
    {"ciliunum", "有效次留", Retained<1, 13999, 14200>},
    {"qiliunum", "有效七留", Retained<7, 41999, 42200>},
    {"sanliu", "三日留存", Reached<2>},
    {"siliu", "四日留存", Reached<3>},
    {"wuliu", "五日留存", Reached<4>},
    {"liuliu", "六日留存", Reached<5>},
    {"qiliu", "七日留存", Reached<6>},
    {"yueliu", "有效月留", Retained<30, 161999, 162200>},
};

}  // namespace

std::string Figure::Text(const Users& users, DateTime today) const {
    int listed = 0, others = 0;
    for (const auto& user : users) (IsListed(*user) ? listed : others) += count(*user, today);
    return fmt::format("{}  {}  {}", listed, others, listed + others);
}

std::span<const Figure> SummaryFigures() { return kFigures; }

}  // namespace kw::console
