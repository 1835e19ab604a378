#pragma once

#include <string>

#include "generals/awakening/alliance_drill_panel.h"
#include "generals/awakening/beast_power_panel.h"
#include "generals/awakening/crafting_panel.h"
#include "generals/awakening/exclusive_item_panel.h"
#include "generals/awakening/speciality_panel.h"

namespace kw::generals {

class GeneralStage;

/// The awakening (juexing) tab of a general's page: his next stage, over the panels of his late growth.
class AwakeningTab {
public:
    AwakeningTab(core::Game& game, MyWujiangsManager& screen);

    void OnClickJuexing();
    /// Opens the basic specialities of the selected general's profession, without his next stage over them.
    void OpenSpecialities();
    BeastPowerPanel& BeastPower() { return beastPower_; }

private:
    void AddMilestones();
    void ListenForReplies();
    void OnBranchRaised(const core::Reply& reply);
    /// Draws the whole tab, which closes every panel but the beasts'.
    void UpdateShowWujiangjuexing();
    void UpdateShowNewWujiangJuexing();
    void ShowNextUnlock(const core::Wujiang& general);

    core::Game& game_;
    MyWujiangsManager& screen_;
    GeneralStage& stage_;
    ui::Stars& njxjieduans;
    ui::Column& njxxiaoguog;
    ui::Label& njxxiaoguolabel;
    ui::Column& body_;
    ui::Plate& newjx;
    ui::Column& njxq;
    MaterialPair& materials_;
    PayRow& pay_;
    ui::Label& njxneedlvtip;
    ui::Label& njxh;
    PanelSwitch& panels_;
    BeastPowerPanel beastPower_;
    ExclusiveItemPanel exclusiveItem_;
    SpecialityPanel specialities_;
    CraftingPanel crafting_;
    AllianceDrillPanel drills_;
    /// The record id of the general of whom `njxxiaoguolabel` speaks.
    std::string describedId_;
};

}  // namespace kw::generals
