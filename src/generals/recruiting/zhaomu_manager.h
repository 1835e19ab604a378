#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct Reply;
}  // namespace kw::core

namespace kw::generals {

class FactionPage;
class KachiPref;
class PoolPage;
class ResultView;
class WishPage;
class WishPoolPanel;

/// The recruiting (zhaomu) screen: the pools on their tabs and pages, and the draws from the one in view.
class ZhaomuManager {
public:
    explicit ZhaomuManager(core::Game& game);

    void Zhaomu();
    void OnClickJiangyinZhaomu();
    void OnClickBingfuzhaomu();

    void UseJiangyin() { UseSeals(1); }
    void UseJiangyin10() { UseSeals(10); }
    void Usebingfu() { UseTallies(1); }
    void Usebingfu10() { UseTallies(10); }

private:
    core::Game& game_;
    ui::Panel& zhaomu;

public:
    ui::Page& zhaomumain;
    /// The tab page, the seal page and the tally page; each has its `draws`.
    PoolPage& newmain;
    PoolPage& jiangyinInter;
    PoolPage& bingfuInter;
    ui::List<KachiPref>& kachigrid;
    // What the tutorials point at.
    ui::Pressable& MenuButton() const { return *menuButton_; }
    ui::Pressable& TallyBanner() const { return *tallyBanner_; }

private:
    PoolPage& AddSealPage(std::string name);
    ui::Label& AddCounter(std::string name, std::string_view currency);
    void AddMenu();
    void AddBuyPopups();
    void AnswerReplies();

    void ShowPage(ui::Node& page);
    void Back();
    void LeaveResult();
    void UpdateShow();
    void UpdateMenu();

    void InitZhaomu();
    void PressTab(KachiPref& tab);
    void UpdateShowKachi(const std::string& caption);
    void OpenSealPage(std::string_view pool);
    void OpenLimitedPool(int index);
    void OpenXuyuan(std::string_view wishes);
    void OpenWishPool(std::string_view pool, std::string_view offered);
    void ShowPool(PoolPage& page);

    void UseSeals(int draws);
    void UseTallies(int draws);
    void SendSealDraw(int draws);
    void OpenBuyJiangyinInter();
    void CloseBuyjiangyinInter();
    void Buyjiangyinzhaohuan();
    void ShowDraw(const core::Reply& reply);

    WishPoolPanel& wishPool_;
    ui::Column& main_;
    FactionPage& zhenyingInter;
    WishPage& xuyuanInter;
    ResultView& zhaomuInter;
    ui::Popup& buyjiangyinInter;
    ui::Popup& buyjiangyinInter2;
    ui::Pressable* menuButton_ = nullptr;
    ui::Pressable* tallyBanner_ = nullptr;
    ui::Label& buyQuestion_;
    ui::Label& factionPrice_;
    ui::Row& counters_;
    ui::Label& jiangyin;
    ui::Label& bingfu;
    ui::Label& baoshi;
    ui::Node* wishButton_ = nullptr;
    /// The menu's buttons for limited pools, and their captions.
    std::vector<ui::Node*> kachiGs;
    std::vector<ui::Label*> mainxianshikachinames;

    /// The key of the pool in view.
    std::string currenkachi;
    /// The size of the draw that a buy pop-up asks about.
    int zhaohuannum = 1;
};

}  // namespace kw::generals
