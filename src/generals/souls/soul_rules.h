#pragma once

#include <string_view>
#include <vector>

#include "base/fields.h"

namespace kw::core {
struct Jianghun;
}

namespace kw::generals {

using SoulRecords = Records<core::Jianghun>;

/// Which of the sub-attributes 1 to 4 have a value, in order.
std::vector<int> ShownSubAttributes(const core::Jianghun& soul);
/// 1 for an effect of the first tier, else 3.
int MaxEffectLevel(std::string_view effectName);

/// The weight by which the bag is sorted, greatest first.
int JianghunQuanzhong(const core::Jianghun& soul);
void JianghunListSort(SoulRecords& souls);
/// By the value of an attribute, or by "重铸".
void JianghunListSortBycon(SoulRecords& souls, std::string_view con);

// The words by which the bag is filtered or sorted.
std::vector<std::string_view> SetTypeWords();
std::vector<std::string_view> SlotWords();
std::vector<std::string_view> SortWords(bool withRecasts);
/// The souls that a word selects, in their order; "" selects all. A sort word also reorders the bag itself.
SoulRecords SelectSouls(SoulRecords& bag, std::string_view word);

/// What strengthening a soul would come to with some material.
struct StrengthenPreview {
    StrengthenPreview(const core::Jianghun& soul, const SoulRecords& material);

    int exp = 0, level = 0, gold = 0;
    /// A level divisible by 3 is passed.
    bool raisesSubAttribute = false;
};

/// Whether a long press marks the soul.
bool IsFodder(const core::Jianghun& soul);

}  // namespace kw::generals
