/*
 * Holds the table of what can be forged and puts the costs into words. KnownRecipes builds its
 * list afresh from the player's items on each call and spends nothing.
 */
#include "campaigns/forge/recipes.h"

#include "base/text.h"
#include "core/state/kw_manager.h"

namespace kw::campaigns {
namespace {

constexpr int kCommonPrice = 50'000, kFinePrice = 150'000;
constexpr std::array kLegendaryWeapons{"青龙偃月刀", "方天画戟", "青缸剑"};

}  // namespace

std::string Recipe::MaterialsText(const core::KWManager& state) const {
    std::vector<std::string> parts;
    for (const auto& [material, count] : materials) {
        parts.push_back(fmt::format("{}x{}/{}", material, count, state.GetDaojuNumByName(material)));
    }
    return Join(parts, " ");
}

// The one price fills both places: 50000 gives "银x50000 铜x50000".
std::string Recipe::PriceText() const { return fmt::format("银x{0} 铜x{0}", price); }

std::vector<Recipe> KnownRecipes(const core::KWManager& state) {
    std::vector<Recipe> recipes{
        {"普通武器", "R", {{"精铁", 2}, {"橡木", 2}}, kCommonPrice},
        {"普通防具", "R", {{"精铁", 2}, {"皮革", 2}}, kCommonPrice},
        {"高级武器", "SR", {{"玄铁", 2}, {"乌木", 2}, {"花纹钢", 2}}, kFinePrice},
        {"高级防具", "SR", {{"精金", 2}, {"刚玉", 2}, {"天蚕丝", 2}}, kFinePrice},
    };
    // The table holds plain character pointers, so each is turned into a std::string for the +
    // below to work.
    for (const std::string weapon : kLegendaryWeapons) {
        const std::string blueprint = weapon + "图纸";
        if (state.GetDaojuNumByName(blueprint) < 1) continue;
        // The blueprint counts as a material too, so MaterialsText lists it with the number held.
        recipes.push_back({weapon, "SSR", {{blueprint, 1}, {"玄铁", 6}, {"乌木", 6}, {"花纹钢", 6}}, kFinePrice});
    }
    return recipes;
}

}  // namespace kw::campaigns
