#pragma once

#include <vector>

#include "generals/awakening/growth_host.h"

namespace kw::generals {

/// Making a beast's finer materials from its lesser ones.
class CraftingPanel {
public:
    explicit CraftingPanel(GrowthHost host);

    void OnClickCailiaoHecheng();

private:
    void AddRecipes();
    void JuexingHecheng(int recipe);
    void SetNumber(int number);
    void JuexingcailiaoHC();

    GrowthHost host_;
    ui::Plate& cailiaohechengG;
    ui::Grid& recipes_;
    MaterialPair& materials_;
    ui::Row& stepper_;
    ui::Label& cailiaohechengnum;
    PayRow& pay_;
    std::vector<ui::Toggle*> chips_;
    /// The recipe last chosen.
    int hechengtype = 0;
    int number_ = 1;
};

}  // namespace kw::generals
