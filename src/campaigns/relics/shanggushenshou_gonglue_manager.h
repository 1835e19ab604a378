#pragma once

#include <string>
#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
class BossInfoSkillPref;
struct Game;
}  // namespace kw::core

namespace kw::campaigns {

class ShanguzhenrongPref;

/// The guide (gonglue) to an ancient beast: its skills, and the line-ups with which others beat it.
class ShanggushenshouGonglueManager {
public:
    explicit ShanggushenshouGonglueManager(core::Game& game);

    /// Asks for the guide to the relic floor in view.
    void GetShangguGonglue();

private:
    void OpenShanguGonglue(std::string_view boss, std::string_view lineUps);
    void Show();
    void CloseShangguGonglue();
    void Init(std::string_view boss, std::string_view lineUps);
    void OnClickBossinfo();
    void OnClickZhenrong();
    void UpdateShow(std::string_view boss);
    void UpdateShowzhenrong(std::string_view lineUps);
    void ShowTab(bool lineUps);

    core::Game& game_;
    ui::Page& shanggugonglueInter;
    ui::Stack& stage_;
    ui::Sprite& figure_;
    ui::Label& bossname;
    ui::ScrollView& bossinfoInter;
    ui::Label& bossdesc;
    ui::Group<core::BossInfoSkillPref>& bossinfogrid;
    ui::Column& bosszhenrongInter;
    ui::List<ShanguzhenrongPref>& zhenronggrid;
    std::string bossstr, zhenrongstr;
};

}  // namespace kw::campaigns
