#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw::core {
struct Equip;
}

namespace kw::generals {

/// An effect of a piece of equipment, as the player reads it.
struct EquipEffect {
    std::string title, description;
};

/// The effects that are active, in order: "破剑lv.3", with the level written into the description.
std::vector<EquipEffect> ActiveEffects(const core::Equip& item);
/// Both texts are empty when the item has none.
EquipEffect ExclusiveEffect(const core::Equip& item);
/// The colour grade of its rank; "" for an unknown one.
std::string_view EquipGrade(const core::Equip& item);

int EnhanceCost(const core::Equip& item);
int SaleValue(const core::Equip& item);

// The words by which the list is filtered.
std::vector<std::string_view> EquipGradeWords();
std::vector<std::string_view> EquipTypeWords();
std::vector<std::string_view> EquipEffectWords();
/// Whether the item is free, fits the profession and passes the filter word; "" passes all.
bool IsOffered(const core::Equip& item, std::string_view profession, std::string_view word);

}  // namespace kw::generals
