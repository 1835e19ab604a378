#pragma once

#include "campaigns/garrison/garrison_ranking.h"
#include "campaigns/garrison/gongdazhudi_manager.h"
#include "campaigns/garrison/target_detail.h"

namespace kw::core {
class ZhanbaoPref;
struct Reply;
}  // namespace kw::core

namespace kw::campaigns {

class DepartureMenu;

/// The contest of garrisons (zhudi): its three tabs, its replies and the player's own line-ups.
class GarrisonPanel {
public:
    GarrisonPanel(core::Game& game, DepartureMenu& departure);

    /// Asks to enter, from the hub or the departure menu.
    void GongdaZhudi();

private:
    enum class Tab { Attack, Reports, Ranking };

    void AddButtons();
    void FollowReplies();
    void GongdaZhudiAction(std::string_view weeklyRewards);
    void OnAutomaticResult(const core::Reply& reply);
    void RenewIfAllOver();
    void UpdateGongdazhudi();

    void OnClickZhudigongda();
    void OnClickZhudizhanbao();
    void OnClickZhudipaihang();
    void Zhudizhanbao(std::string_view reports);
    void ZhudiPaihang(std::string_view text);
    void ShowTab(Tab tab);

    void OpenOwnLineUp(std::string_view purpose);
    void Leave();
    void CloseZhudi();

    core::Game& game_;
    DepartureMenu& departure_;
    ui::Page& gongdazhudi;
    GongdazhudiManager attack_;
    ui::Column& zhudizhanbao;
    ui::List<core::ZhanbaoPref>& zhanbaoGrid;
    GarrisonRanking ranking_;
    TargetDetail detail_;
    WeeklyRewards weekly_;
    Tab tab_ = Tab::Attack;
};

}  // namespace kw::campaigns
