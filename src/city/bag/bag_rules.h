#pragma once

#include <string>
#include <string_view>

#include "base/fields.h"

namespace kw::core {
class KWManager;
struct EffectCatalogue;
struct MapDaoju;
struct Wujiang;
}  // namespace kw::core

namespace kw::city {

/// The tabs of the bag, in their order.
enum class BagView { General, Jade, Bi, Quest, Effects, Other };

/// The most map items that the bag holds.
constexpr int kBagCapacity = 80;

/// Treasure maps first, then by sort key.
void DaojuSort(Records<core::MapDaoju>& items);
Records<core::MapDaoju> ItemsInView(const core::KWManager& state, BagView view);
int UsedCapacity(const core::KWManager& state);

/// Whether it was picked up on an exploration map.
bool IsMapItem(const core::MapDaoju& item);

enum class ItemAction { None, Use, Sell, Forge };
ItemAction ActionOf(std::string_view name, const core::EffectCatalogue& effects);
std::string DescriptionOf(const core::MapDaoju& item, const core::EffectCatalogue& effects);

constexpr std::string_view kAmulet = "虎符", kImperialSoul = "帝魄";
/// A seal (shuaiyin) is exchanged for one general of the player's choice.
bool IsSeal(std::string_view name);
/// The generals of the gallery that a seal, or the amulet, offers.
Records<core::Wujiang> GeneralsOnOffer(std::string_view itemName, const core::KWManager& state);

}  // namespace kw::city
