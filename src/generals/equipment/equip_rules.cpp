/*
 * Turns the raw fields of a piece of equipment into effects, a grade, prices and a yes or no for
 * the list's filter. The functions keep no state and leave the item unchanged, so they can be
 * called in any order. Effects are packed as text split at 'x' into name, level and description.
 */
#include "generals/equipment/equip_rules.h"

#include <algorithm>
#include <array>

#include "base/fields.h"
#include "base/lookup.h"
#include "base/text.h"
#include "core/records/equip.h"
#include "core/records/grade_words.h"

namespace kw::generals {
namespace {

using core::Equip;

/// Equipment comes in these ranks only.
constexpr std::string_view kRanks[] = {"王", "侯", "将"};
constexpr int kEnhanceGoldPerLevel = 100'000;
constexpr int kLeastSaleValue = 10'000;
// Indexed by the enhancement level, starting with level 0.
constexpr std::array<int, 5> kSaleValues{kLeastSaleValue, 80'000, 240'000, 480'000, 800'000};
/// The filter offers these four under one word.
constexpr std::string_view kRallies[] = {"整军一", "整军二", "整军三", "整军四"};

bool Passes(const Equip& item, std::string_view word) {
    // One word serves as rank, type or effect, so it is compared with the item's rank and type
    // before its effects are searched.
    if (word.empty() || IsOneOf(word, item.ur, item.type)) return true;
    const auto has = [&](std::string_view effect) { return item.HasTexiao(effect); };
    // "整军" is no effect name of its own here: an item with "整军二" passes it. Any other word has to
    // match an effect itself.
    return word == "整军" ? std::ranges::any_of(kRallies, has) : has(word);
}

}  // namespace

std::vector<EquipEffect> ActiveEffects(const Equip& item) {
    std::vector<EquipEffect> effects;
    for (const std::string& text : item.texiao) {
        const std::vector<std::string> fields = Split(text, 'x');
        const std::string level = ElementOr(fields, 1, "0");
        // A missing level counts as "0", and such effects are left out.
        if (level == "0") continue;
        const std::vector<std::string> around = Split(ElementOr(fields, 2), 'N');
        // The level takes the place of 'N': "破剑x3x伤害N点" gives the title "破剑lv.3" and the
        // description "伤害3点". Without an 'N' the description stays as it is.
        const std::string description = around.size() > 1 ? around[0] + level + around[1] : around[0];
        effects.push_back({fields[0] + "lv." + level, description});
    }
    return effects;
}

EquipEffect ExclusiveEffect(const Equip& item) {
    const std::vector<std::string> fields = Split(item.zhuanshutexiao, 'x');
    // The description is dropped when there is no name, so callers need to test the title only.
    return {fields[0], fields[0].empty() ? "" : ElementOr(fields, 2)};
}

std::string_view EquipGrade(const Equip& item) { return IsIn(item.ur, kRanks) ? core::GradeOfWord(item.ur) : ""; }

// The price is for the next level: level 0 costs 100,000 gold and level 3 costs 400,000.
int EnhanceCost(const Equip& item) { return (item.lv + 1) * kEnhanceGoldPerLevel; }

// Level 2 sells for 240,000; a level outside the table gets kLeastSaleValue.
int SaleValue(const Equip& item) { return ElementOr(kSaleValues, item.lv, kLeastSaleValue); }

// The views point at string literals, so they stay valid after the call.
std::vector<std::string_view> EquipGradeWords() { return {std::begin(kRanks), std::end(kRanks)}; }

std::vector<std::string_view> EquipTypeWords() { return {"武器", "防具"}; }

std::vector<std::string_view> EquipEffectWords() {
    return {"破剑", "破枪", "破骑",   "破策",   "破阵",   "攻心",   "御剑",   "御枪",   "御骑",
            "御策", "整军", "极略一", "极略二", "极略三", "极略四", "集中一", "集中二", "集中三",
            "识破", "坚毅", "隐忍",   "骁勇",   "百战",   "反击",   "协击"};
}

bool IsOffered(const Equip& item, std::string_view profession, std::string_view word) {
    // A worn item is refused first, whatever the filter says.
    return item.equipid.empty() && item.isCanEquip(profession) && Passes(item, word);
}

}  // namespace kw::generals
