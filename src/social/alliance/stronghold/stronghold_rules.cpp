/*
 * Works out siege times and war costs from alliance records, and turns reply texts about war
 * targets and assaults into records. The functions keep no state, so each result follows from its
 * arguments. Both parsers split at an outer separator first and then read by position, so the
 * order of the fields must match the sender's.
 */
#include "social/alliance/stronghold/stronghold_rules.h"

#include <algorithm>

#include "base/log.h"

namespace kw::social {
namespace {

constexpr int kShortestSiege = 300, kLongestDefence = 600, kLongestAssault = 1200;
constexpr int kFundsPerCityLevel = 200;

}  // namespace

// The sum is held between 300 and 600: 120 + 100 gives 300, while 250 + 200 stays 450.
int DefenceSeconds(const core::Lianmeng& own) {
    return std::clamp(own.bosstime + own.judiantime, kShortestSiege, kLongestDefence);
}

int AssaultSeconds(const core::Lianmeng& target, const core::Lianmeng& own) {
    const int seconds = std::max(target.judiantime - own.bosstime, 0) - own.bosstime;
    return std::clamp(seconds, kShortestSiege, kLongestAssault);
}

int WarFunds(const core::Lianmeng& target) { return target.chengchilevel * kFundsPerCityLevel; }

Records<core::Lianmeng> ReadWarTargets(std::string_view text) {
    Records<core::Lianmeng> targets;
    for (const std::string& entry : SplitNonEmpty(text, ':')) {
        core::Lianmeng& target = *targets.emplace_back(std::make_shared<core::Lianmeng>());
        Fields(entry, ',').ReadFrom(0, target.id, target.name, target.shiqi, target.judiantime, target.chengchilevel);
    }
    return targets;
}

Gongdajudian::Gongdajudian(std::string_view text) {
    LogDebug("{}", text);
    const Fields fields(text, '_');
    mengyous = ReadNonEmptyRecords<core::LianmengMember>(fields.View(0), ':');
    xianfengs = ReadNonEmptyRecords<core::LianmengMember>(fields.View(1), ':');
    zhushuais = ReadNonEmptyRecords<core::LianmengMember>(fields.View(2), ':');
    shengyusecond = Truncate(fields.Float(3));
    // Fills fields 4 to 8 in the order of the arguments, from type at 4 to isover at 8; moving one
    // argument would shift what the others read.
    fields.ReadFrom(4, type, bosshpnow, bosshpmax, bossname, isover);
    cannotuser = SplitNonEmpty(fields.View(9), ':');
}

}  // namespace kw::social
