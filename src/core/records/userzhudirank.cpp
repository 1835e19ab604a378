/*
 * Reads a standing from ',' fields in two runs, 0 to 4 for the garrison league and 5 to 13 for the
 * arena, and looks up the tier's rewards in a fixed table. The rewards are not stored: both
 * getters search the table again with the current `duanwei`.
 */
#include "core/records/userzhudirank.h"

#include "base/fields.h"
#include "base/log.h"
#include "base/lookup.h"

namespace kw::core {
namespace {

struct TierRewards {
    std::string_view tier, daily, weekly;
};
constexpr auto kTierRewards = std::to_array<TierRewards>({
    {"王者", "勋章x100 宝石x20", "勋章x500 宝石x200"},
    {"黄金1", "勋章x80 宝石x15", "勋章x400 宝石x150"},
    {"黄金2", "勋章x70 宝石x10", "勋章x350 宝石x100"},
    {"黄金3", "勋章x60 宝石x5", "勋章x300 宝石x80"},
    {"白银1", "勋章x50", "勋章x250 宝石x60"},
    {"白银2", "勋章x40", "勋章x200 宝石x50"},
    {"白银3", "勋章x30", "勋章x150 宝石x50"},
    {"青铜1", "勋章x25", "勋章x120 宝石x40"},
    {"青铜2", "勋章x20", "勋章x100 宝石x30"},
    {"青铜3", "勋章x15", "勋章x80"},
});

// An unlisted tier gives a row of empty views, which the getters turn into empty strings.
TierRewards RewardsOf(std::string_view tier) {
    const auto* row = FindRow(kTierRewards, &TierRewards::tier, tier);
    return row ? *row : TierRewards{};
}

}  // namespace

Userzhudirank::Userzhudirank(std::string_view info) {
    LogDebug("{}", info);
    const Fields fields(info, ',');
    fields.ReadFrom(0, point, vicnum, defnum, lasttime, rank);
    fields.ReadFrom(5, pvppoint, pvprank, duanwei, lasttimepvp, isjinji, shengli, shibai, liansheng, pvpvicnum);
}

std::string Userzhudirank::Getmeirijiangli() const { return std::string(RewardsOf(duanwei).daily); }
std::string Userzhudirank::Getmeizhoujiangli() const { return std::string(RewardsOf(duanwei).weekly); }

}  // namespace kw::core
