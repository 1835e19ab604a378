#pragma once

#include <string>
#include <vector>

#include "campaigns/chapters/reward_info.h"

namespace kw::campaigns {

class StageRoad;

/// The road of seven stages through one chapter of the campaign.
class CampaignStages {
public:
    CampaignStages(core::Game& game, ui::Node& parent);

    void UpdateZhanyiGuanqia(int chapter, std::string name);

    ui::Page& zhanyiinter;

private:
    void ChangeZhanyiNandu();
    void ShowStages();
    void OpenLineUp(int stage);
    int Progress() const;

    core::Game& game_;
    StageRoad& road_;
    ui::Plate& board_;
    ui::Row& heading_;
    ui::Label& zhanyizhangjieindex;
    FirstClearView& zystjlout;
    ui::Row& zynandu;
    ui::Label* zynandul = nullptr;
    CampaignRewardInfo rewards_;
    /// The chapter last shown: its number, its name and the line-up size of each stage.
    int cind = 0;
    std::string czyzhangjie;
    std::vector<int> zhanyiguanqiacznums;
};

/// The sky over a chapter, in the list and on its road.
std::string_view SkyOfChapter(int chapter);

}  // namespace kw::campaigns
