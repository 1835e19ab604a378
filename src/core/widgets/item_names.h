#pragma once

#include <string>
#include <string_view>

namespace kw::core {

struct EffectCatalogue;
struct Jianghun;

/// How an item's name is shown: the words, and the grade code that colours them ("" for none).
struct ItemCaption {
    std::string text;
    std::string_view grade;

    bool operator==(const ItemCaption&) const = default;
};

/// In a line of text, in a reward cell and in the bag. Each has its own list of graded names.
ItemCaption LabelCaption(std::string_view name, const EffectCatalogue& effects);
ItemCaption RewardCaption(std::string_view name, const EffectCatalogue& effects);
ItemCaption BagCaption(std::string_view name, const EffectCatalogue& effects);

/// An effect's blank, named or kinded "原胚*…".
bool IsBlank(std::string_view name);
/// A refining item, named "kind*set*attribute*grade".
bool IsFourPartName(std::string_view name);
/// The grade of a drill book; "W" for any other name.
std::string_view DrillBookGrade(std::string_view name);
/// The grade of a soul in a reward cell.
std::string_view RewardGrade(const Jianghun& soul);

/// A special effect's name without "Lv1", "Lv2" and "Lv3", and the level in that name (0 for none).
std::string WithoutEffectLevel(std::string_view name);
int EffectLevelOf(std::string_view name);

/// What a held reward cell tells about the item; empty for most.
std::string_view RewardDescription(std::string_view caption);

}  // namespace kw::core
