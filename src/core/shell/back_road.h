#pragma once

#include <functional>
#include <map>

#include "ui/fwd.h"

namespace kw::core {

/// The pages that the common back button closes, in the order in which it looks for an open one.
enum class BackStep {
    StageDescription,  ///< `guanqiaDesc` and `zhuxianguanqiadesc`: the button does nothing while one is open.
    CampaignChapters,  ///< `zhanyimain`
    CampaignStages,    ///< `zhanyiinter`
    Departure,         ///< `chuzhengMain`
    StoryVolumes,      ///< `zhuxianMain`
    StoryChapters,     ///< `huangjinInter` and the four after it
    Recruiting,        ///< `zhaomumain`
    RecruitResult,     ///< `zhaomuInter`
    BeastShrines,      ///< `juexing`
    AncientLand,       ///< `jianghun`
    Garrison,          ///< `gongdazhudi`
    Ladder,            ///< `guoguanzhanjiang`
    LimitedEvents,     ///< `xianshihuodong`
};

/// The way back to the city from the campaign, recruiting and challenge pages. Each page says how it is left.
class BackRoad {
public:
    /// The page must live as long as the scene. With no action, it bars the way while it is shown.
    void Add(BackStep step, const ui::Node& page, std::function<void()> leave = {});

    /// Leaves the first page that is shown.
    void Fanhui() const;

private:
    struct Exit {
        const ui::Node* page;
        std::function<void()> leave;
    };

    std::multimap<BackStep, Exit> exits_;
};

}  // namespace kw::core
