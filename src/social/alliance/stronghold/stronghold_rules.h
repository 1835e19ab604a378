#pragma once

#include "base/fields.h"
#include "core/records/lianmeng.h"

namespace kw::social {

/// How long the alliance's own city holds out.
int DefenceSeconds(const core::Lianmeng& own);
/// How long there is to take the target's city.
int AssaultSeconds(const core::Lianmeng& target, const core::Lianmeng& own);
int WarFunds(const core::Lianmeng& target);

/// The cities that may be attacked: "id,name,morale,seconds,city level", separated by ':'.
Records<core::Lianmeng> ReadWarTargets(std::string_view text);

/// The state of an assault on a city or a boss, from ten fields separated by '_'.
struct Gongdajudian {
    explicit Gongdajudian(std::string_view text);

    /// The attackers, the city's vanguards, and its commander once for each of his two line-ups.
    Records<core::LianmengMember> mengyous, xianfengs, zhushuais;
    int shengyusecond = 0;
    /// "chengchi" or "boss".
    std::string type;
    int bosshpnow = 0, bosshpmax = 0;
    std::string bossname;
    bool isover = false;
    std::vector<std::string> cannotuser;
};

/// Whether a defender's line-up is yet to be broken.
inline bool StillStands(const core::LianmengMember& defender) { return defender.status == "normal"; }

}  // namespace kw::social
