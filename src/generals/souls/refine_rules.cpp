/*
 * Decides which jades fit a soul in each refining mode, what they cost and what range of values
 * they promise. A jade's type, attribute and rank are read from its item name, and the rank picks
 * both the price and the column of the range tables. Listing goes through Fitting, which drops
 * jades that are used up, malformed or of the wrong type, and then applies the rule of the mode.
 */
#include "generals/souls/refine_rules.h"

#include <array>

#include "base/exchange_sort.h"
#include "base/lookup.h"
#include "base/text.h"
#include "core/records/grade_words.h"
#include "core/records/soul_tables.h"
#include "core/state/kw_manager.h"
#include "generals/souls/soul_rules.h"

namespace kw::generals {
namespace {

using core::Jianghun;
using Items = Records<core::MapDaoju>;

// The gold is the price for growth or a boost; a change costs double.
struct Grade {
    std::string_view word;
    int gold;
};

/// Jades come in these ranks only.
constexpr Grade kGrades[] = {{"兵", 25'000}, {"将", 50'000}, {"侯", 80'000}, {"王", 120'000}, {"帝", 200'000}};

struct Range {
    int low = 0, high = 0;
};

/// In the order of kGrades.
using Ranges = std::array<Range, std::size(kGrades)>;

struct AttributeRanges {
    std::string_view attribute;
    Ranges ranges;
};

// The columns follow the ranks, so the third pair, 4 to 7, belongs to 侯.
constexpr Ranges kShareBoosts{{{2, 4}, {3, 6}, {4, 7}, {5, 10}, {5, 12}}};
/// Only these attributes can be boosted.
constexpr AttributeRanges kBoosts[] = {
    {"攻击", {{{32, 56}, {40, 72}, {48, 88}, {72, 120}, {72, 144}}}},
    {"防御", {{{8, 14}, {10, 18}, {12, 22}, {18, 30}, {18, 36}}}},
    {"兵力", {{{100, 200}, {180, 250}, {230, 450}, {430, 550}, {430, 650}}}},
    {"速度", {{{1, 2}, {2, 3}, {3, 4}, {4, 5}, {4, 6}}}},
    {"攻击加成", kShareBoosts},
    {"防御加成", kShareBoosts},
    {"兵力加成", kShareBoosts},
};

constexpr Ranges kShareChanges{{{3, 6}, {5, 9}, {7, 11}, {9, 13}, {9, 16}}};
constexpr Ranges kStrategyChanges{{{4, 6}, {5, 8}, {6, 9}, {8, 11}, {8, 13}}};
// Wider than kBoosts: critical hits and the two 谋略 attributes can be gained by a change but not
// boosted.
constexpr AttributeRanges kChanges[] = {
    {"攻击", {{{44, 68}, {60, 92}, {80, 120}, {112, 160}, {112, 192}}}},
    {"防御", {{{11, 17}, {15, 23}, {20, 30}, {28, 40}, {28, 48}}}},
    {"兵力", {{{120, 210}, {200, 310}, {290, 420}, {400, 580}, {400, 700}}}},
    {"速度", {{{2, 4}, {3, 6}, {5, 8}, {7, 10}, {7, 12}}}},
    {"暴击", {{{2, 3}, {3, 5}, {4, 7}, {6, 9}, {6, 11}}}},
    {"暴击伤害", {{{3, 5}, {4, 6}, {5, 8}, {7, 10}, {7, 12}}}},
    {"谋略命中", kStrategyChanges},
    {"谋略抵抗", kStrategyChanges},
    {"攻击加成", kShareChanges},
    {"防御加成", kShareChanges},
    {"兵力加成", kShareChanges},
};

// Null when the attribute has no row, which callers also use to test whether it can be boosted.
template <class Table>
const AttributeRanges* RangesOf(const Table& table, std::string_view attribute) {
    return FindRow(table, &AttributeRanges::attribute, attribute);
}

bool HasSubAttribute(const Jianghun& soul, std::string_view name) {
    return std::ranges::any_of(ShownSubAttributes(soul),
                               [&](int number) { return soul.Attribute(number).name == name; });
}

// Slot 1 never takes defence and slot 3 never takes attack, whether flat or as a bonus.
bool SlotForbids(const Jianghun& soul, std::string_view attribute) {
    return (soul.pos == 1 && IsOneOf(attribute, "防御", "防御加成")) ||
           (soul.pos == 3 && IsOneOf(attribute, "攻击", "攻击加成"));
}

template <class Wanted>
Jades Fitting(const Items& items, const Jianghun& soul, Wanted wanted) {
    Jades jades;
    for (const auto& item : items) {
        Jade jade(*item);
        // An empty grade marks an item whose name did not have enough parts to be a jade.
        if (jade.count >= 1 && !jade.grade.empty() && soul.IsCanJinglian(jade.type) && wanted(jade.attribute)) {
            jades.push_back(std::move(jade));
        }
    }
    return jades;
}

// Takes the items by value because sorting reorders them. The slot rule is applied here and not in
// Fitting, so PreviewJades goes without both.
template <class Wanted>
Jades Sorted(Items items, const Jianghun& soul, Wanted wanted) {
    ExchangeSort(items, &core::MapDaoju::sortid);
    return Fitting(items, soul, [&](std::string_view each) { return !SlotForbids(soul, each) && wanted(each); });
}

}  // namespace

Jade::Jade(const core::MapDaoju& item) : name(item.name), count(item.num) {
    const Fields parts(name, '*');
    // With too few parts the three fields stay empty, and Fitting then leaves the item out.
    if (parts.Has(3)) parts.ReadFrom(1, type, attribute, grade);
}

std::string_view Jade::Colour() const {
    const Grade* known = FindRow(kGrades, &Grade::word, grade);
    return known ? core::GradeOfWord(grade) : "N";
}

// A 侯 jade costs 80,000 for growth or a boost and 160,000 for a change; an unknown rank costs 0.
int Jade::NeedGold(RefineMode mode) const {
    const Grade* known = FindRow(kGrades, &Grade::word, grade);
    return known ? known->gold * (mode == RefineMode::Change ? 2 : 1) : 0;
}

std::string Jade::GetDesc(RefineMode mode) const {
    const Grade* known = FindRow(kGrades, &Grade::word, grade);
    if (mode == RefineMode::Growth || !known) return "";
    const bool boost = mode == RefineMode::Boost;
    const AttributeRanges* row = boost ? RangesOf(kBoosts, attribute) : RangesOf(kChanges, attribute);
    // The row's distance from the start of kGrades is the column to read. A 王 jade is at 3, so
    // boosting 攻击 reads 72 to 120 and shows "+72~120". An attribute without a row gives 0 to 0.
    const Range range = row ? row->ranges[known - kGrades] : Range();
    const auto* kind = FindRow(core::kSoulAttributeKinds, &core::SoulAttributeKind::name, attribute);
    const std::string_view unit = kind && kind->percent ? "%" : "";
    return fmt::format("{} {}{}{}~{}{}", attribute, boost ? "+" : "", range.low, unit, range.high, unit);
}

Jades GrowthJades(const core::KWManager& state, const Jianghun& soul) {
    return Sorted(state.GetYus(), soul, [&](std::string_view each) { return HasSubAttribute(soul, each); });
}

Jades PreviewJades(const core::KWManager& state, const Jianghun& soul) {
    return Fitting(state.GetYus(), soul, [&](std::string_view each) { return HasSubAttribute(soul, each); });
}

// A boost needs a jade of the framed attribute, and one that kBoosts lists. A change takes from a
// different stock of items: the same attribute may be rolled again, or a new one brought in, but
// not one the soul already has elsewhere. With 攻击 and 速度 on the soul, changing 攻击 allows 攻击 but
// not 速度. Growth gets an empty list here, as its jades come from GrowthJades.
Jades JadesFor(const core::KWManager& state, const Jianghun& soul, RefineMode mode, std::string_view attribute) {
    const auto boosts = [&](std::string_view each) { return each == attribute && RangesOf(kBoosts, each); };
    const auto replaces = [&](std::string_view each) {
        return each == attribute || !(HasSubAttribute(soul, each) || IsOneOf(each, soul.pro5, soul.mpro));
    };
    if (mode == RefineMode::Boost) return Sorted(state.GetYus(), soul, boosts);
    return mode == RefineMode::Change ? Sorted(state.GetBis(), soul, replaces) : Jades();
}

}  // namespace kw::generals
