#pragma once

#include "generals/talents/talent_details.h"

namespace kw::core {
class WujiangUIPref;
}

namespace kw::generals {

class TianfuTreeNode;
class TierPage;

/// The protagonist's talent (tianfu) screen: a branch for each profession, in four tiers.
class TianfuTreeManager {
public:
    explicit TianfuTreeManager(core::Game& game);

    void OnClickOpenTianfuTree();
    void CloseTianfuTree();

    ui::Page& tianfutreeinter;

private:
    struct Branch {
        std::string_view profession;
        std::array<TierPage*, kTiers> pages;
    };

    /// The emblem on the tab of a profession that must be unlocked, and the lock over it.
    struct ProfessionMark {
        std::string_view profession;
        ui::Sprite& emblem;
        ui::Sprite& lock;
    };

    void AddTiers();
    void AddBranches();
    void AddProfessionTabs();
    void AnswerReplies();

    void OpenZhujuetianfutreeAction(std::string_view tree);
    void OpenZhujuetianfutree();
    void UpdateshowLvupAfter(std::string_view tree);
    void LoadTree(std::string_view tree);
    void Replant();
    void ShowTree();
    void RefreshProtagonistSkills(std::string_view row);

    void UpdateShowInfo();
    void InitThePro();
    void UpdateZhuanzhiBtn();
    void CheckTanhao();

    void OnClickTier(int tier);
    void OpenTree(int tier);
    void CloseTree();
    void OnClickProfession(std::string_view profession);
    void OpenNewPro(std::string_view profession);
    void UpdateChangePro();
    void Zhuanzhi();

    core::Game& game_;
    ui::Stack& stage_;
    core::WujiangUIPref& protagonist_;
    ui::Plate& plate_;
    ui::Row& heading_;
    ui::Label& pro;
    ui::Label& lv;
    ui::Button& zhuanzhibtn;
    ui::ProgressBar& exp;
    ui::Tabs& tiers_;
    TalentDetails details_;

    std::vector<Branch> branches_;
    std::vector<ProfessionMark> professionMarks_;
    std::vector<ui::Node*> tierLocks_, tierBadges_;
    std::vector<TianfuTreeNode*> tianfutreenodespref;
    /// The names of the talents that the cells were made for.
    std::vector<std::string> planted_;
    int tier_ = 0;
};

}  // namespace kw::generals
