/*
 * Holds the rules for ordering, filtering and strengthening souls, apart from any widget. Both
 * sorts reduce a soul to one number, its weight or an attribute's value, and share one routine
 * that puts the greatest first. SelectSouls decides from the word alone what happens: a sort word
 * reorders the caller's bag, while other words filter a copy and sort that by weight.
 */
#include "generals/souls/soul_rules.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/lookup.h"
#include "core/records/jianghun.h"
#include "core/records/soul_tables.h"

namespace kw::generals {
namespace {

using core::Jianghun;

constexpr auto kSlotWords = std::to_array<std::string_view>({"一", "二", "三", "四", "五", "六"});
constexpr auto kSortWords =
    std::to_array<std::string_view>({"攻击", "攻击加成", "防御", "防御加成", "兵力", "兵力加成", "暴击", "暴击伤害",
                                     "谋略命中", "谋略抵抗", "速度", "重铸"});
constexpr int kGoldPerMaterialStar = 500;
constexpr int kLevelsPerSubAttribute = 3;
constexpr int kMostFodderStars = 5;

bool Matches(const Jianghun& soul, std::string_view word) {
    // `pos` counts from 1 and the words from 0, so a soul with `pos` 3 matches "三".
    return soul.equipid.empty() && (soul.type == word || ElementOr(kSlotWords, soul.pos - 1) == word);
}

/// Leaves exactly the order of ExchangeSort, several times sooner for a full bag. What stands before a soul is already
/// sorted, so that sort swaps it with the first soul of each lighter run of equal weights and with no other.
template <class WeightOf>
void SortByRuns(SoulRecords& souls, WeightOf weightOf) {
    // A stretch of equal weights in the sorted part and the index where it begins. The runs are
    // kept heaviest first, which the binary search relies on.
    struct Run {
        int weight;
        std::size_t start;
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < souls.size(); ++i) {
        const int weight = weightOf(souls[i]);
        const auto lighter = std::ranges::upper_bound(runs, weight, std::greater<>(), &Run::weight);
        const std::size_t place = lighter == runs.end() ? i : lighter->start;
        auto held = std::move(souls[i]);
        // Each lighter run gives up its first soul, which moves to the start of the next run, so
        // the run shifts right by one. Weights A5 B3 C3 D7 become D7 A5 C3 B3: D displaces A, A
        // displaces B, and B lands at the end. Equal weights can thus change order.
        for (Run& run : std::span(lighter, runs.end())) held.swap(souls[run.start++]);
        souls[i] = std::move(held);
        if (lighter == runs.begin() || std::prev(lighter)->weight != weight) runs.insert(lighter, {weight, place});
    }
}

}  // namespace

std::vector<int> ShownSubAttributes(const Jianghun& soul) {
    std::vector<int> numbers{1, 2, 3, 4};
    std::erase_if(numbers, [&](int number) { return soul.Attribute(number).value <= 0; });
    return numbers;
}

int MaxEffectLevel(std::string_view effectName) { return core::IsTexiao1(effectName) ? 1 : 3; }

int JianghunQuanzhong(const Jianghun& soul) {
    // Level counts most, then stars, with SP worth one star more. With level 3, 5 stars, no SP,
    // rarity number 4, type number 2 and `pos` 3, the result is 10,000,000 + 35,400 - 23 =
    // 10,035,377; `isqizhi` 1 takes off a further million.
    const int worth = soul.level * 10'000 + (soul.star + soul.IsSp()) * 1000 + soul.GetXiyouduNum() * 100;
    const int place = core::GetJianghunTypeNum(soul.type) * 10 + soul.pos;
    return 10'000'000 + worth - place - (soul.isqizhi == 1 ? 1'000'000 : 0);
}

void JianghunListSort(SoulRecords& souls) {
    SortByRuns(souls, [](const auto& soul) { return JianghunQuanzhong(*soul); });
}

void JianghunListSortBycon(SoulRecords& souls, std::string_view con) {
    SortByRuns(souls, [con](const auto& soul) { return soul->GetProByProType(con); });
}

std::vector<std::string_view> SetTypeWords() {
    std::vector<std::string_view> words;
    for (const core::SoulSet& set : core::jianghuninfos) words.push_back(set.type);
    return words;
}

std::vector<std::string_view> SlotWords() { return {kSlotWords.begin(), kSlotWords.end()}; }

std::vector<std::string_view> SortWords(bool withRecasts) {
    // "重铸" must stay last in the table, since leaving out recasts cuts off the final word.
    return {kSortWords.begin(), kSortWords.end() - (withRecasts ? 0 : 1)};
}

SoulRecords SelectSouls(SoulRecords& bag, std::string_view word) {
    if (IsIn(word, kSortWords)) {
        JianghunListSortBycon(bag, word);
        // Returns a copy of the whole reordered bag, worn souls included, so the caller has to
        // drop those.
        return bag;
    }
    SoulRecords showlist = bag;
    if (!word.empty()) std::erase_if(showlist, [word](const auto& soul) { return !Matches(*soul, word); });
    JianghunListSort(showlist);
    return showlist;
}

StrengthenPreview::StrengthenPreview(const Jianghun& soul, const SoulRecords& material)
    : exp(soul.exp), gold(soul.GetLevelupNeedGold()) {
    for (const auto& fed : material) {
        // Each material soul adds its experience and a fee that grows with its stars: one of 4
        // stars costs 500 * 5 = 2500 gold.
        exp += fed->GetQianghuExp();
        gold += kGoldPerMaterialStar * (fed->star + 1);
    }
    level = soul.WillLvupNum(exp);
    // Integer division counts the multiples of 3 reached: from level 5 to 6 it goes from 1 to 2,
    // so true; from 6 to 8 it stays 2, so false.
    raisesSubAttribute = level / kLevelsPerSubAttribute > soul.level / kLevelsPerSubAttribute;
}

bool IsFodder(const Jianghun& soul) { return soul.star <= kMostFodderStars && soul.level == 0; }

}  // namespace kw::generals
