#pragma once

#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct Reply;
struct Wujiang;
}  // namespace kw::core

namespace kw::generals {

class DetailStage;
class MyWujiangsManager;
class Promotion;
class SkillBar;
class StatTable;
class TrainingPage;
class skilldescTablepref;

/// The first tab of a general's page: his stats and skills, and the ways to raise them.
class StatsTab {
public:
    StatsTab(core::Game& game, MyWujiangsManager& screen, TrainingPage& training, Promotion& promotion);

    void OnClickXiangxi();
    /// Draws the selected general.
    void UpdateShowWujiangQingbao();
    /// Raises him one level with stored experience.
    void WjLevelup();

    ui::RoundButton& LevelUpButton() const;

private:
    void AddStageButtons(TrainingPage& training);
    void ListenForReplies();
    void SkillClick(int num);
    void ShowCommanderBonus(const core::Wujiang& general);
    void ShowHoldings(const core::Wujiang& general);
    void OnClickUseBailian();
    void GetJinsuipian();

    core::Game& game_;
    MyWujiangsManager& screen_;
    DetailStage& stage_;
    ui::Column& body_;
    ui::Row& experience_;
    ui::ProgressBar& expbar;
    ui::Label& chubeiexp;
    ui::RoundButton& levelUp_;
    StatTable& stats_;
    SkillBar& skills_;
    ui::Plate& description_;
    ui::Row& heading_;
    ui::Label& skilldesclevel;
    ui::Label& zhujiangjifanwei;
    ui::Label& zhujiangjixiaoguo;
    ui::List<skilldescTablepref>& skilldesctable;
    ui::MessagePopup& bailianusesureinter;

    /// A button under the count of what it spends.
    struct Spending {
        ui::Node& column;
        ui::Label& count;
        ui::Button& button;
    };
    ui::Row& footer_;
    Spending skillPoints_, bailian_, goldFragments_, fragments_;
};

}  // namespace kw::generals
