/*
 * Declares the screen of a tiered event, whose private methods run from channel replies and taps
 * and share the treasure lists and the tier on show. Creating the object is all that its owner has
 * to do.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::story {

class TaskYingxiongPref;

/// The hero departure (yingxiong qicheng): a timed event of eight tiers, each with achievements and two treasures.
class YingxiongqichengManager {
public:
    explicit YingxiongqichengManager(core::Game& game);

private:
    void BuildTiers();
    void OpenYingxiongqiCheng(std::string_view info);
    void CloseYingxiongqiCheng();
    void Init(int day, int isyingxiong, std::string_view czbzinfo, std::string_view yxbzinfo);
    void OnClickTier(int tier);
    void UpdateShow(int ci);
    void OpenYulan();

    core::Game& game_;
    // The order of these references is the order in which the constructor builds the widgets, so a
    // parent must stay above its children.
    ui::Page& yingxiongqicheng;
    ui::Plate& summary_;
    ui::Label& bzlv;
    ui::ProgressBar& jindu;
    ui::Label& shengyutime;
    ui::Grid& tiers_;
    ui::List<TaskYingxiongPref>& taskgrid;
    ui::Row& growthCard_;
    ui::Label& bzlv2;
    ui::Label& chengzhangbaozang;
    ui::Label& lingquorno;
    ui::Row& heroCard_;
    ui::Label& yingxiongbaozang;
    ui::Sprite& yingxiongbaozangjiesuo;
    ui::Button& openyingxiongbaozang;
    ui::Popup& baozangyulan;
    ui::Column& previewLines_;
    ui::Button& buy_;
    std::vector<ui::Button*> lvbtns;
    // One text for each tier, with tier 1 at index 0; empty until Init has run.
    std::vector<std::string> czbzs, yxbzs;
    int currentIndex = 1;
};

}  // namespace kw::story
