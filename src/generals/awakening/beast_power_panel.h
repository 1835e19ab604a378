#pragma once

#include <string_view>

#include "generals/awakening/growth_host.h"

namespace kw::generals {

/// The power of the divine beasts: four branches that open late in a general's awakening.
class BeastPowerPanel {
public:
    explicit BeastPowerPanel(GrowthHost host);

    void OnClickShenshouzhili();
    /// The branches are "tong", "su", "gong" and "shou".
    void ShowBranch(std::string_view code);
    void OnClickJuexingShengji();

    ui::Pressable& BranchButton(std::string_view code) const;
    ui::Pressable& LevelUpButton() const;

private:
    void ShowTotal(const core::Wujiang& general);

    GrowthHost host_;
    ui::Plate& oldjx;
    ui::Row& total_;
    ui::Label& juexinglv;
    ui::ProgressBar& juexingjincheng;
    ui::Tabs& branches_;
    GrowthHeading& heading_;
    ui::Label& dangqianxiaoguo;
    ui::Label& needjiangling;
    MaterialPair& materials_;
    PayRow& pay_;
    std::string_view nowjuexingtype = "tong";
};

}  // namespace kw::generals
