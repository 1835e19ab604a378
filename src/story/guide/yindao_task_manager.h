#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "story/guide/hero_treasure.h"

namespace kw::core {
struct Reply;
struct YindaoTask;
struct YindaoTaskChain;
}  // namespace kw::core

namespace kw::story {

class BonusView;
class GuideJumps;
class YindaoTaskPref;
class YindaoTypeClick;

/// The guide tasks (yindao): their chains on two tabs, and the tasks and the bonus of one chain.
class YindaoTaskManager {
public:
    YindaoTaskManager(core::Game& game, GuideJumps& jumps);

    /// Asks for the page; the reply opens it.
    void OnClickYindaoTask();
    void CloseYindaoTask();

    ui::Page& yindaotaskInter;

private:
    void BuildTabs();
    void OpenYindaoTask(std::string_view cname);
    void Init();
    void UpdateChain();
    void OnClick(const YindaoTypeClick& button);
    void MarkShownChain();
    void UpdateShow(std::string_view cname);
    void ShowProgress(const core::YindaoTaskChain& chain);
    void Claim(std::string_view word);
    void OnClaimed(const core::Reply& reply);
    void GotoTheInter();

    core::Game& game_;
    GuideJumps& jumps_;
    ui::Plate& details_;
    ui::Label& descname;
    ui::Label& desclabel;
    ui::Label& shengyuday;
    ui::Group<YindaoTypeClick>& chaingrid;
    ui::Row& progress_;
    ui::Column& bonusColumn_;
    BonusView& chainBonus_;
    ui::ProgressBar& jindu;
    ui::Button& chainbonusbtn;
    ui::List<YindaoTaskPref>& taskgrid;
    ui::Badge* tiaozhantanhao = nullptr;
    HeroTreasure treasure_;
    std::shared_ptr<core::YindaoTaskChain> currenttaskchain;
    std::shared_ptr<core::YindaoTask> currenttask;
};

}  // namespace kw::story
