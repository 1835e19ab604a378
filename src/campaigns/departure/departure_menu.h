#pragma once

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::campaigns {

/// The departure (chuzheng) menu, from which the side modes are reached. Its owner says where each card leads.
class DepartureMenu {
public:
    explicit DepartureMenu(core::Game& game);

    /// Opens the menu in place of the hub, and tells whether it did.
    bool Chuzheng();
    void UpdateChuzhengBtns();
    void UpdateDailyRewards();
    /// Goes back to the hub.
    void Leave();

    /// Holds the menu and the pages of its modes.
    ui::Panel& chuzheng;
    ui::Page& chuzhengMain;

private:
    void OpenXianshihuodong();

    core::Game& game_;
    ui::Column& banners_;

public:
    ui::Pressable& zhuxianbtn;

private:
    ui::Grid& cards_;

public:
    ui::Pressable &juexingbtn, &jianghunbtn, &gongdazhudibtn, &guoguanzhanjiangbtn, &yanwuchangbtn;

private:
    ui::Label &jxmr, &jhmr;
};

/// Adds a hidden page whose back button takes the common road back to the city.
ui::Page& AddModePage(core::Game& game, ui::Node& parent, const char* name, const char* title);

}  // namespace kw::campaigns
