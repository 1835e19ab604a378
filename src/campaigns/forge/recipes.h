#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw::core {
class KWManager;
}

namespace kw::campaigns {

/// Something that can be forged, and what it takes.
struct Recipe {
    struct Material {
        std::string name;
        int count = 0;
    };

    /// "精铁x2/7 橡木x2/0": what it needs of each material, and what the player holds.
    std::string MaterialsText(const core::KWManager& state) const;
    std::string PriceText() const;

    std::string name;
    /// Colours its picture.
    std::string_view grade;
    std::vector<Material> materials;
    /// In silver, and as much again in copper.
    int price = 0;
};

/// The four common recipes, then each legendary weapon whose blueprint the player holds.
std::vector<Recipe> KnownRecipes(const core::KWManager& state);

}  // namespace kw::campaigns
