#pragma once

#include "social/alliance/stronghold/city_garrison_panel.h"
#include "social/alliance/stronghold/war_target_panel.h"

namespace kw::social {

class CommanderPlate;
class XianfengListPref;

/// The tab of the alliance's own city: its level, today's yield and its defenders.
class StrongholdTab {
public:
    StrongholdTab(core::Game& game, LianmengManager& manager);

private:
    void OnClickLianmengjudian();
    void UpdateLianmengjudian();

    core::Game& game_;
    LianmengManager& manager_;
    ui::Column& lianmengjudian;
    ui::Table& figures_;
    ui::Label &chengchilevel, &fangshoushixian, &shiqi;
    ui::Column& body_;
    ui::Row& yield_;
    ui::Label &mrjb, &mrlc, &mrjh, &mryh;
    CommanderPlate& commander_;
    ui::List<XianfengListPref>& xianfenglistGrid;
    CityGarrisonPanel garrison_;
    WarTargetPanel targets_;
};

}  // namespace kw::social
