/*
 * Declares the tab that owns the war's state and the panels around it. The map is the single
 * source for the standing and the stronghold widgets, and the panels are members, so they live as
 * long as the tab.
 */
#pragma once

#include "social/alliance/activities/contribution_list.h"
#include "social/alliance/activities/treasure_browser.h"
#include "social/alliance/war/intelligence_panel.h"
#include "social/alliance/war/war_garrison_panel.h"
#include "social/alliance/war/war_map.h"
#include "social/alliance/war/war_reports_panel.h"

namespace kw::social {

class LianmengManager;
class LianmengZhanJudianPref;

/// The tab of the alliance war: the eve of the war or its map, and the way to its side pages.
class AllianceWarTab {
public:
    AllianceWarTab(core::Game& game, LianmengManager& manager);

private:
    void AddMap();
    void AddTools();
    void AddHelp();
    void HandleReplies();
    void OpenLianmengZhan(std::string_view text);
    void OnclickLianmengzhan();
    void UpdateLmz(std::string_view text);
    void ShowStanding();

    core::Game& game_;
    LianmengManager& manager_;
    KWLianmengZhanMap lianmengzhanmap;

    // These references are initialised in the order of declaration, and many are built inside one
    // declared above, so a parent must stay ahead of its children.
    ui::Column& tab_;
    ui::Stack& lmzkaizhanqian;
    ui::Button& kaizhanbtn;
    ui::Column& lmzkaizhaning;
    ui::Column& standing_;
    ui::Row& heading_;
    ui::Label &elmname, &elmduanwei, &lmztimetype, &lmzsytime;
    ui::Row& score_;
    ui::Label& lmzjdnum;
    ui::ProgressBar& lmzpontbar;
    ui::Label& lmzpointspd;
    // One widget for each map site, in site order; the index also picks the stronghold in
    // lianmengzhanmap.judians.
    std::vector<LianmengZhanJudianPref*> judians;

    ui::MessagePopup &lmzentersureInter, &lmzhelpInter;
    IntelligencePanel intelligence_;
    WarGarrisonPanel garrison_;
    WarReportsPanel reports_;
    ContributionList members_;
    TreasureBrowser treasure_;
};

}  // namespace kw::social
