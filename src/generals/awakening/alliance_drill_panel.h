#pragma once

#include "generals/awakening/growth_host.h"

namespace kw::generals {

/// The four drills whose bonuses hold in the alliance's battles. A drill's level is the held count of its item.
class AllianceDrillPanel {
public:
    explicit AllianceDrillPanel(GrowthHost host);

    void OnClickLianmengXunlian();
    /// Shows the chip only to a player of a high enough level.
    void UpdateChip();

private:
    void UpdateLMXunlian();
    void LianmengXunlianLvup();

    GrowthHost host_;
    ui::Plate& lianmengxunlianinter;
    ui::Tabs& drills_;
    GrowthHeading& heading_;
    ui::Label& lmxldangqianxiaoguo;
    ui::Label& lmxlnextxiaoguo;
    PayRow& pay_;
};

}  // namespace kw::generals
