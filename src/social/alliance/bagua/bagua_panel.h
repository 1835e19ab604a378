#pragma once

#include "social/alliance/activities/contribution_list.h"
#include "social/alliance/activities/page_popups.h"
#include "social/alliance/activities/treasure_browser.h"
#include "social/alliance/bagua/bagua_stage_panel.h"

namespace kw::social {

class BaguaMap;
class LianmengManager;

/// The bagua formation's page: its map, its season's clock and rating, and the way to its ranking and treasure.
class BaguaPanel {
public:
    BaguaPanel(core::Game& game, LianmengManager& manager);

private:
    void AddTools();
    void InitBaguazhen(std::string_view text);
    /// Gives false once the season is over.
    bool UpdateBaguazhenInfo(std::string_view text);
    void OnClickStage(std::shared_ptr<const BaguaNode> stage);
    void BaguaBackLianmeng();

    core::Game& game_;
    LianmengManager& manager_;
    ui::Page& baguazhen;
    ui::Row& band_;
    ui::Label &baguapingji, &baguashengyutime;
    BaguaMap& formation_;
    ui::MessagePopup& baguasystem;
    BaguaStagePanel stage_;
    ContributionList contributions_;
    TreasureBrowser treasure_;
    PagePopups popups_;
};

}  // namespace kw::social
