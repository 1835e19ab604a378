/*
 * Parses the server's comma-separated stages and attack records, and looks up what follows from
 * them: line-up sizes, the season's rating and the prizes. The parsed structs are plain values,
 * while the tables are constants whose rows are handed out by reference or pointer, so callers own
 * nothing. BaguaStagePanel reads the stages, the records and the prizes.
 */
#include "social/alliance/bagua/bagua_rules.h"

#include "base/fields.h"
#include "base/lookup.h"
#include "base/text.h"

namespace kw::social {
namespace {

using Prizes = BaguaPrizeTable;

constexpr std::pair<int, int> kLeaderCorners[] = {{2, 12}, {12, 2}, {0, 10}, {10, 0}};

constexpr BaguaRating kRatings[] = {{15840, "SSSS", "SP"}, {14400, "SSS", "SP"}, {12960, "SS", "SSR"},
                                    {11520, "S", "SSR"},   {8640, "A", "SR"},    {5760, "B", "SR"},
                                    {2880, "C", "R"},      {0, "D", "R"}};

constexpr Prizes kLeaderPrizes{{{"5星将魂", "兵级～将级玉璧"},
                                {"5星～6星将魂", "兵级～侯级玉璧"},
                                {"6星将魂", "将级～侯级玉璧"},
                                {"", "将级～王级玉璧"},
                                {"", "侯级～王级玉璧"}}};
constexpr Prizes kGreatLeaderPrizes{{{"5星将魂", "兵级～将级玉璧"},
                                     {"", "将级～侯级玉璧"},
                                     {"", "将级～王级玉璧"},
                                     {"", "侯级～王级玉璧"},
                                     {"八卦前三日 帝级玉璧", "侯级～王级玉璧"}}};
constexpr Prizes kDuelPrizes{{{"4星～5星将魂", ""},
                              {"5星～6星将魂", "兵级～侯级玉璧"},
                              {"5星～6星将魂", "将级～侯级玉璧"},
                              {"6星将魂", "将级～侯级玉璧"},
                              {"", "侯级玉璧"}}};

}  // namespace

BaguaNode::BaguaNode(std::string_view text) {
    const Fields fields(text, ',');
    fields.ReadFrom(0, x, y, pointmax, pointnow, nodetype, zhenrong, status);
    if (fields.Has(7)) zhandounames = fields.Text(7);
}

// The corners 2,12 and 12,2 add up to 14, and 0,10 and 10,0 to 10, so the test for a sum of 2 or
// 22 misses them and the table must name them.
bool BaguaNode::IsShoulingZuobiao() const { return IsOneOf(x + y, 2, 22) || IsIn(std::pair{x, y}, kLeaderCorners); }

int BaguaNode::LineUpSize() const {
    if (nodetype == "单挑") return 1;
    return nodetype == "合战" ? 3 : 5;
}

std::string BaguaNode::Position() const { return fmt::format("{},{}", x, y); }

BaguaZhandoujilu::BaguaZhandoujilu(std::string_view text) {
    const Fields fields(text, ',');
    fields.ReadFrom(0, lv, name, nandu, isvic, zhenrong);
    if (fields.Has(5)) id = fields.Text(5);
}

const BaguaRating& BaguaRating::Of(int minutesLeft) {
    // The rows run from the highest threshold down, so the first that fits is the best: 12000
    // minutes miss 12960 but reach 11520, which gives S. A negative time fits no row and gets the
    // last, D.
    for (const BaguaRating& rating : kRatings) {
        if (minutesLeft >= rating.leastMinutesLeft) return rating;
    }
    return *std::rbegin(kRatings);
}

const Prizes* BaguaPrizes(std::string_view nodetype) {
    if (IsOneOf(nodetype, "首领", "合战")) return &kLeaderPrizes;
    if (nodetype == "大首领") return &kGreatLeaderPrizes;
    return nodetype == "单挑" ? &kDuelPrizes : nullptr;
}

}  // namespace kw::social
