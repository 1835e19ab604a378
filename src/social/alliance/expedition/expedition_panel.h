#pragma once

#include "social/alliance/activities/contribution_list.h"
#include "social/alliance/activities/page_popups.h"
#include "social/alliance/activities/treasure_browser.h"
#include "social/alliance/expedition/expedition_stage_panel.h"
#include "social/alliance/expedition/yuanzheng_manager.h"

namespace kw::social {

class ExpeditionMap;
class LianmengManager;

/// The expedition's page: its map, its season's clock and the way to its shop, ranking and treasure.
class ExpeditionPanel {
public:
    ExpeditionPanel(core::Game& game, LianmengManager& manager);

private:
    void AddTools();
    void InitYuanzheng(std::string_view text);
    /// Gives false once the season is over.
    bool UpdateYuanzhengMapInfo(std::string_view text);
    void OnClickStage(std::shared_ptr<const YuanzhengNode> stage);
    void YuanzhengBackLianmeng();
    bool IsYuanzhengmapInterActive() const { return popups_.AnyOpen(); }

    core::Game& game_;
    LianmengManager& manager_;
    ui::Page& yuanzheng;
    ui::Column& yuanzhengmap;
    ui::Row& band_;
    ui::Label &currenzhangjiename, &yuanzhengshengyushijian;
    ExpeditionMap& road_;
    ui::MessagePopup& yuanzhenghelp;
    ExpeditionStagePanel stage_;
    ContributionList contributions_;
    TreasureBrowser treasure_;
    YuanzhengManager shop_;
    /// With the social pop-ups, they make the expedition's guard.
    PagePopups popups_;
};

}  // namespace kw::social
