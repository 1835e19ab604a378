/*
 * Answers questions about tiers, wins and a room's step from small tables and the room's own
 * fields, and keeps no state.
 */
#include "social/arena/arena_rules.h"

#include "base/lookup.h"
#include "base/text.h"
#include "core/records/pvpteam.h"

namespace kw::social {
namespace {

using core::Pvpteam;

struct TierColour {
    std::string_view initial, grade;
};

constexpr TierColour kTierColours[] = {{"英", "SP"}, {"黄", "SSR"}, {"白", "SILVER"}, {"青", "T"}};

struct Promotion {
    std::string_view tier;
    int wins;
};

constexpr Promotion kPromotions[] = {{"黄金1", 5}, {"黄金2", 4}, {"黄金3", 3},
                                     {"白银1", 2}, {"白银2", 2}, {"白银3", 2}};

}  // namespace

// "传奇" is matched whole; other tiers go by their first character, so "黄金1" is looked up as "黄" and
// gives "SSR".
std::string_view TierGrade(std::string_view tier) {
    if (tier == "传奇") return "SP";
    const TierColour* row = FindRow(kTierColours, &TierColour::initial, FirstCharacter(tier));
    return row ? row->grade : "";
}

// A tier outside the table needs a single win.
int CanGetVicNum(std::string_view tier) {
    const Promotion* row = FindRow(kPromotions, &Promotion::tier, tier);
    return row ? row->wins : 1;
}

bool EarnsWinReward(int pvpvicnum) { return IsOneOf(pvpvicnum, 2, 5, 8, 29); }

// The team code must be 1 or 2, as it indexes the names. While picking, a player with code 2 gets
// "未知" and his own name, and a spectator gets "未知" twice. After the picks, equal nicknames still
// go through the masking, which then uncovers one of them.
std::array<std::string, 2> ShownNames(const Pvpteam& room, std::string_view viewerId) {
    const bool picking = room.currentindex < Pvpteam::kBanStep;
    if (!picking && room.nicknames[0] != room.nicknames[1]) return room.nicknames;
    std::array<std::string, 2> names{"未知", "未知"};
    const int own = room.GetTeamCode(viewerId) - 1;
    if (!picking || !room.isguanzhan(viewerId)) names[own] = room.nicknames[own];
    return names;
}

// The viewer's own side is tested first, so if both have confirmed he is told that he waits.
std::string_view WaitingText(const Pvpteam& room, std::string_view viewerId) {
    if (room.currentindex > Pvpteam::kBanStep) return "";
    const int own = room.GetTeamCode(viewerId) - 1;
    if (room.teammatestatus[own] == 1) return "你正在等待对手选择";
    return room.teammatestatus[1 - own] == 1 ? "对手正在等待你选择" : "";
}

std::string_view PhaseText(int step) {
    if (step < Pvpteam::kBanStep) return "选择上场武将";
    return step == Pvpteam::kBanStep ? "选择想BAN掉对方的武将" : "战斗即将开始";
}

}  // namespace kw::social
