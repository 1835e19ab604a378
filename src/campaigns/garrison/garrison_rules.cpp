/*
 * Turns tiers, counts and packed records into the rewards, texts and rows that the garrison
 * widgets show. The tier rules are constant tables searched by full tier, by the family before the
 * star or by first character, and a tier without a row takes a fixed fallback. Searches by full
 * tier need the raw form, such as "黄金*2", while those by first character work on the text from
 * TierText as well.
 */
#include "campaigns/garrison/garrison_rules.h"

#include <algorithm>
#include <limits>

#include "base/fields.h"
#include "base/lookup.h"
#include "base/text.h"

namespace kw::campaigns {
namespace {

struct TierRewards {
    std::string_view tier;
    BreakRewards rewards;
};
constexpr std::array kUsualPoints{5, 10, 15}, kHeroPoints{5, 10, 10};
constexpr BreakRewards kLowestRewards{{2, 2, 2}, kUsualPoints};
// A tier that has no row here, such as 青铜*2, gets kLowestRewards.
constexpr TierRewards kTierRewards[] = {
    {"青铜*1", {{2, 2, 2}, {10, 10, 15}}}, {"青铜*3", {{2, 2, 3}, kUsualPoints}}, {"白银*1", {{2, 3, 3}, kUsualPoints}},
    {"白银*2", {{3, 3, 3}, kUsualPoints}}, {"白银*3", {{3, 3, 4}, kUsualPoints}}, {"黄金*1", {{3, 4, 4}, kUsualPoints}},
    {"黄金*2", {{4, 4, 4}, kUsualPoints}}, {"黄金*3", {{4, 4, 5}, kUsualPoints}}, {"钻石*1", {{4, 5, 5}, kUsualPoints}},
    {"钻石*2", {{5, 5, 5}, kUsualPoints}}, {"钻石*3", {{5, 5, 6}, kUsualPoints}}, {"英雄*1", {{5, 6, 6}, kHeroPoints}},
    {"英雄*2", {{6, 6, 6}, kHeroPoints}},  {"英雄*3", {{6, 6, 6}, kHeroPoints}},  {"传奇", {{6, 6, 6}, {5, 5, 5}}}};

/// The rewards for three, six and nine broken garrisons.
struct FamilyRewards {
    std::string_view family;
    std::array<std::string_view, 3> rewards;
};
constexpr FamilyRewards kOtherFamilies{"", {"宝石x2 荣誉x1", "兵符x1 荣誉x1", "宝石x4 荣誉x2"}};
constexpr FamilyRewards kFamilies[] = {{"白银", {"宝石x3 荣誉x1", "兵符x1 荣誉x2", "宝石x6 荣誉x2"}},
                                       {"黄金", {"宝石x4 荣誉x2", "兵符x1 荣誉x3", "宝石x8 荣誉x5"}},
                                       {"英雄", {"宝石x5 荣誉x3", "兵符x1 荣誉x4", "宝石x10 荣誉x6"}},
                                       {"传奇", {"宝石x5 荣誉x3", "兵符x1 荣誉x4", "宝石x10 荣誉x6"}}};

struct RankReward {
    int lowestRank;
    std::string_view reward;
};
// Each row covers the ranks up to and including lowestRank, so rank 3 takes the first row and rank
// 4 the second. The binary search needs them in ascending order, and the closing maximum makes
// sure that it finds a row for every rank.
constexpr RankReward kRankRewards[] = {
    {3, "荣誉x150 宝石x30 金币x100000"}, {10, "荣誉x100 宝石x20 金币x50000"},
    {20, "荣誉x80 宝石x15 金币x30000"},  {50, "荣誉x50 宝石x10 金币x20000"},
    {100, "荣誉x30 宝石x5 金币x10000"},  {std::numeric_limits<int>::max(), "荣誉x20"}};

struct TierGrade {
    std::string_view initial, onCard, inList;
};
constexpr TierGrade kTierGrades[] = {{"青", "T", "T"},  {"白", "SILVER", "SILVER"}, {"黄", "SSR", "SSR"},
                                     {"钻", "DIA", ""}, {"英", "SP", "SP"},         {"传", "SP", "SP"}};

TierGrade GradeOf(std::string_view tier) {
    const TierGrade* known = FindRow(kTierGrades, &TierGrade::initial, FirstCharacter(tier));
    return known ? *known : TierGrade{"", "T", ""};
}

}  // namespace

BreakRewards BreakRewardsOf(std::string_view tier) {
    const TierRewards* known = FindRow(kTierRewards, &TierRewards::tier, tier);
    return known ? known->rewards : kLowestRewards;
}

Milestone NextMilestone(std::string_view tier, int broken) {
    constexpr int kGroupSize = 3;
    const FamilyRewards* known = FindRow(kFamilies, &FamilyRewards::family, Before(tier, '*'));
    // With 4 broken the group is 4 / 3 = 1, which gives "4/6" and the second reward. With 9 it
    // would be 3, past the last reward, so the clamp holds it at 2 and the text reads "9/9".
    const int group = std::clamp(broken / kGroupSize, 0, 2);
    return {fmt::format("{}/{}", broken, (group + 1) * kGroupSize),
            std::string((known ? *known : kOtherFamilies).rewards[group])};
}

std::string PointsReward(int points) {
    // Only full hundreds count: 1450 points give 2 * 3 + 5 = 11 gems and 4 * 10 + 10 = 50 honour.
    // At 1000 points the gems come to -1, which the next line raises to 0.
    const int gems = (points - 1200) / 100 * 3 + 5, honour = (points - 1000) / 100 * 10 + 10;
    return fmt::format("宝石x{} 荣誉x{}", std::max(gems, 0), std::max(honour, 0));
}

std::string_view Getzhudipaimingbunos(int rank) {
    return std::ranges::lower_bound(kRankRewards, rank, {}, &RankReward::lowestRank)->reward;
}

std::string TierText(std::string_view tier) {
    std::string text(tier);
    for (const auto& [from, to] : {std::pair{"*", ""}, {"1", "Ⅰ"}, {"2", "Ⅱ"}, {"3", "Ⅲ"}}) {
        text = ReplaceAll(text, from, to);
    }
    return text.empty() ? "青铜1" : text;
}

std::string_view CardGrade(std::string_view tier) { return GradeOf(tier).onCard; }

std::string_view ListGrade(std::string_view tier) { return GradeOf(tier).inList; }

Opponent::Opponent(std::string_view record) {
    const Fields fields(record, '+');
    fields.ReadFrom(0, id, name);
    level = fields.Text(3);
    // Any state but "1" and "2" leaves both flags false, and the card then offers the attack.
    broken = fields.View(4) == "1";
    failed = fields.View(4) == "2";
    tier = TierText(fields.Has(5) ? fields.View(5) : "");
}

GarrisonBoard::GarrisonBoard(std::string_view text) : own(Before(text, '|')) {
    for (const std::string& record : SplitNonEmpty(text, '|')) {
        // The player's own record opens the text and may come again among the board's; skipping by
        // id drops both, so he is listed once at most.
        if (core::Paihang row(record); row.id != own.id) rows.push_back(std::move(row));
    }
    // Relies on the board arriving with the highest power first. The player goes before the first
    // weaker row, and so after those of equal power.
    auto place = std::ranges::find_if(rows, [this](const core::Paihang& row) { return row.power < own.power; });
    // When no row is weaker but the last one ties, the player takes the place before it: with 90,
    // 80, 70 and an own power of 70 he becomes third.
    if (place == rows.end() && !rows.empty() && rows.back().power == own.power) --place;

    // A player below every row stays unranked and is not inserted, while an empty board makes him
    // first. The rank is taken before the insertion, which invalidates the iterator.
    own.rank = place != rows.end() || rows.empty() ? static_cast<int>(place - rows.begin()) + 1 : kUnranked;
    if (place != rows.end()) rows.insert(place, own);
    for (int rank = 0; core::Paihang & row : rows) row.rank = ++rank;
}

}  // namespace kw::campaigns
