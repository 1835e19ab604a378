#pragma once

#include "generals/roster/fragments_tab.h"
#include "generals/roster/growth_badges.h"

namespace kw::generals {

class AwakeningTab;
class BiographyPage;
class GeneralList;
class MyWujiangPref;
class MyWujiangsManager;
class Promotion;
class StatsTab;
struct PromotionProgress;

/// The first page of the generals screen: the selected general over the whole roster, and the fragments tab.
class RosterPage {
public:
    /// Where its buttons lead.
    struct Doors {
        StatsTab& stats;
        AwakeningTab& awakening;
        Promotion& promotion;
        BiographyPage& biography;
    };

    RosterPage(core::Game& game, MyWujiangsManager& screen, Doors doors);

    /// Taps the card of the first listed general who passes the test; false when there is none.
    bool SelectFirst(const std::function<bool(const core::Wujiang&)>& test);

    ui::Column& wjscrow;
    GeneralStage& stage;
    GeneralList& mywujiangsGrid;
    ui::Button& changyongbtn;
    ui::Button& xiangxibtn;
    ui::Button& jianghunbtn;
    ui::Button& juexingbtn;
    ui::Button& jinshengbtn;
    ui::Button& zhuanjibtn;

private:
    void Connect();
    void UpdateShowMywujiangs();
    void OnFilter();
    void ShowListedSelection();
    void Suipian();
    void SwitchTo(bool fragments);
    void Mark(MyWujiangPref& card) const;
    void ShowSelection(const core::Wujiang& general, const PromotionProgress& fragments);
    void CheckWjJhtanhao(const core::Wujiang& general);
    void CheckWjJXtanhao(const core::Wujiang& general);

    core::Game& game_;
    MyWujiangsManager& screen_;
    FragmentsTab fragments_;
    ui::Label& wujiangnum;
    ui::Node& stepButton_;
    ui::Row& rankLine_;
    ui::Stars& star;
    ui::Label& selectWjjie;
    ui::Label& selectWjLv;
    ui::ProgressBar& jinshengspnum;
    /// On this page's button and on the tab of the general's page.
    std::vector<ui::Badge*> wjinterjianghuntanhao, wjinterjuexingtanhao;
    WatchedGenerals watched_;
};

}  // namespace kw::generals
