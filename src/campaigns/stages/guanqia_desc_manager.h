#pragma once

#include "base/signal.h"
#include "campaigns/stages/stage_road.h"
#include "campaigns/stages/stage_sheet.h"

namespace kw::campaigns {

struct RelicLand;
class ZhuxianGuanqiaDescManager;

/// The description of a stage (guanqia): a storyline chapter or a relic's floor.
class GuanqiaDescManager : public StageSheet {
public:
    GuanqiaDescManager(core::Game& game, ZhuxianGuanqiaDescManager& challenges);

    /// Chooses that stage of the open volume or relic, and describes it.
    void Open(int stage);

    Signal<> guideAsked;

private:
    void UpdateShow(std::string_view info);
    void ShowFloor(const RelicLand& land);

    ui::Parchment& shangguzhufu;
    ui::Table& blessing_;
    ui::Label &youshipro, &meiricishu;
    ui::Button &gongluebtn, &challengesButton_;
};

/// The button of a chapter (zhangjie) or a floor, which opens its description.
class ZhangjieClick : public StageMarker {
public:
    ZhangjieClick(int stage, GuanqiaDescManager& description);

    void OnClick();

private:
    GuanqiaDescManager& description_;
};

}  // namespace kw::campaigns
