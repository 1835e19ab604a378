#pragma once

#include <string_view>

#include "ui/fwd.h"

namespace kw::core {

struct GameValues;
struct Signals;

/// The drawing layers of the scene, declared from back to front, and the switches between the large screens.
///
/// Each is a see-through panel of the screen's size. A feature adds its nodes to them:
///   a page that hides `main`     to `kwmain`
///   a page that hides `kwmain`   to `kwgame`
///   a large screen               to its root, and starts it from the root's `WhenShown` (a `ui::Page` in a root must
///                                itself be shown once); one that hides `kwgame` and has no root here, to `pages`
///   a pop-up of one screen       to that screen, so that it goes with it
///   a pop-up over any screen     to `popups`
class Screens {
public:
    Screens(ui::Node& root, GameValues& values, Signals& signals);

    ui::Panel& startgame;      ///< The start screen: the only screen that is on at first.
    ui::Panel& kwgame;         ///< The city and everything that is reached without leaving it.
    ui::Panel& kwmain;         ///< In `kwgame`: the hub with its campaign pages.
    ui::Panel& main;           ///< In `kwmain`: the home panel.
    ui::Panel& daoju;          ///< In `kwgame`: the item bag.
    ui::Panel& mywujiangs;     ///< The generals.
    ui::Panel& pages;          ///< Always on.
    ui::Panel& zhanqi;         ///< The war-chess board.
    ui::Panel& zhandoumap;     ///< The exploration map.
    ui::Panel& chuzhan;        ///< The line-up.
    ui::Panel& zhandou;        ///< The battle.
    ui::Panel& zhandouresult;  ///< Its result.
    ui::Panel& guanli;         ///< The operator console.
    ui::Panel& chongzhiInter;  ///< The operator's grant screen.
    ui::Panel& popups;         ///< Always on.
    ui::Panel& zhedangInter;   ///< Blocks everything until the player's state has arrived.
    ui::Panel& yindao;         ///< The tutorial overlay.
    ui::Panel& tips;           ///< Always on; belongs to `Tips`.
    ui::Panel& alerts;         ///< Always on; holds the disconnect tip.

    // Into a battle.
    void OpenZhandou(std::string_view battle);
    void OpenZhandou(std::string_view battle, std::string_view actions);
    /// Keeps the texts for a battle that opens later.
    void DelayOpenZhandou(std::string_view battle, std::string_view actions);
    void OpenPvpZhandou(std::string_view battle, std::string_view actions, bool replay);
    /// From the line-up, or the city, to the battle that a launch reply brought.
    void LaunchBattle(std::string_view battle, std::string_view actions);

    // Out of it.
    void XieliZhandouOver();
    void GongdajudianZhandouOver();
    void ZhanqiZhandouOver();
    void ZhandouOver();

    // The exploration map. `OpenMap` ends with `signals.mapOpened`.
    void OpenMap();
    void MapOver();

    // Into the line-up for a battle of the kind in `zhandoutype`, or of a fixed kind.
    void ZhuxianChuzhan();
    void OpenLineUp(std::string_view battleKind);
    void Zhanyichuzhan() { OpenLineUp("zhanyi"); }
    /// The caller hides its event panel.
    void Zhanyishijianchuzhan() { OpenLineUp("zhanyishijianfight"); }
    void GGZJChuzhan() { OpenLineUp("guoguanzhanjiang"); }
    void YuanzhengChuzhan();
    void ShangluoChuzhan();
    void ChuzhanCancel();

    void BackGuanli();

private:
    GameValues& values_;
    Signals& signals_;
};

}  // namespace kw::core
