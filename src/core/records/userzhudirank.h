#pragma once

#include <string>
#include <string_view>

namespace kw::core {

/// The player's standing in the garrison league and in the arena.
struct Userzhudirank {
    Userzhudirank() = default;
    explicit Userzhudirank(std::string_view info);

    int userid = 0;
    std::string name;
    int point = 0, vicnum = 0, defnum = 0, lasttime = 0, rank = 0;
    int pvppoint = 0, pvprank = 0;
    std::string duanwei;
    int lasttimepvp = 0;
    /// 1 during a promotion series, whose wins and losses follow.
    int isjinji = 0, shengli = 0, shibai = 0;
    int liansheng = 0, pvpvicnum = 0;

    /// The tier's daily and weekly rewards; "" for an unknown tier.
    std::string Getmeirijiangli() const;
    std::string Getmeizhoujiangli() const;
};

}  // namespace kw::core
