/*
 * Builds the panels of the scene once, then moves between the large screens by hiding one and
 * showing another. What the next screen needs travels through the shared game values, not through
 * arguments: a method writes them first and switches afterwards, because a screen may start its
 * work as soon as its root is shown.
 */
#include "core/shell/screens.h"

#include "core/shell/signals.h"
#include "core/state/game_values.h"
#include "ui/widgets/boxes.h"
#include "ui/widgets/label.h"

namespace kw::core {
namespace {

ui::Panel& AddLayer(ui::Node& parent, std::string name) { return parent.Add<ui::Panel>(std::move(name)); }

ui::Panel& AddScreen(ui::Node& parent, std::string name) { return AddLayer(parent, std::move(name)).Hidden(); }

void Switch(ui::Node& from, ui::Node& to) {
    from.Hide();
    to.Show();
}

}  // namespace

// The members are built in the order of their declaration, which is also the order in which the
// panels join their parents. So `kwgame` must be declared before `kwmain`, and `kwmain` before
// `main`, and moving a member changes what is drawn over what.
Screens::Screens(ui::Node& root, GameValues& values, Signals& signals)
    : startgame(AddLayer(root, "startgame")),
      kwgame(AddScreen(root, "kwgame")),
      kwmain(AddLayer(kwgame, "kwmain")),
      main(AddLayer(kwmain, "main")),
      daoju(AddScreen(kwgame, "daoju").RaisedWhenShown()),
      mywujiangs(AddScreen(root, "mywujiangs")),
      pages(AddLayer(root, "pages")),
      zhanqi(AddScreen(root, "zhanqi")),
      zhandoumap(AddScreen(root, "zhandoumap")),
      chuzhan(AddScreen(root, "chuzhan")),
      zhandou(AddScreen(root, "zhandou")),
      zhandouresult(AddScreen(root, "zhandouresult")),
      guanli(AddScreen(root, "guanli")),
      chongzhiInter(AddScreen(root, "chongzhiInter")),
      popups(AddLayer(root, "popups")),
      zhedangInter(AddScreen(root, "zhedangInter").Background(ui::theme::kVeil).Blocking()),
      yindao(AddScreen(root, "yindao")),
      tips(AddLayer(root, "tips")),
      alerts(AddLayer(root, "alerts")),
      values_(values),
      signals_(signals) {
    zhedangInter.Add<ui::Label>("loading", "正在进入游戏……", ui::kStrong).Accent().Outlined();
}

void Screens::OpenZhandou(std::string_view battle) {
    values_.zhandoustr = battle;
    Switch(zhandoumap, zhandou);
}

// The actions are stored first, since the shorter overload already shows the battle.
void Screens::OpenZhandou(std::string_view battle, std::string_view actions) {
    values_.zhandoustartaction = actions;
    OpenZhandou(battle);
}

void Screens::DelayOpenZhandou(std::string_view battle, std::string_view actions) {
    values_.zhandoustr = battle;
    values_.zhandoustartaction = actions;
}

// These actions go to `zhandouactions`, not to the `zhandoustartaction` that the other ways into a
// battle fill.
void Screens::OpenPvpZhandou(std::string_view battle, std::string_view actions, bool replay) {
    if (replay) values_.ishuifang = true;
    values_.zhandouactions = actions;
    values_.zhandoustr = battle;
    Switch(kwgame, zhandou);
    // The battle can be opened from the board as well as from the city, so both are hidden.
    zhanqi.Hide();
}

// Together with the switch in OpenZhandou this hides the line-up, the city and the map, so the
// caller need not know which of them was on.
void Screens::LaunchBattle(std::string_view battle, std::string_view actions) {
    chuzhan.Hide();
    kwgame.Hide();
    OpenZhandou(battle, actions);
}

void Screens::XieliZhandouOver() { zhandou.Hide(); }

void Screens::GongdajudianZhandouOver() { Switch(zhandou, kwgame); }

void Screens::ZhanqiZhandouOver() { Switch(zhandou, zhanqi); }

void Screens::ZhandouOver() { Switch(zhandou, zhandoumap); }

void Screens::OpenMap() {
    // The map is on before the signal goes out, so its followers find it shown.
    Switch(chuzhan, zhandoumap);
    signals_.mapOpened.Emit();
}

void Screens::MapOver() { Switch(zhandoumap, zhandouresult); }

void Screens::ZhuxianChuzhan() {
    values_.zhunbeiType = "zhandou";
    Switch(kwgame, chuzhan);
}

void Screens::OpenLineUp(std::string_view battleKind) {
    values_.zhandoutype = battleKind;
    ZhuxianChuzhan();
}

// This and ShangluoChuzhan open the same kind of battle, and only `isshangluo` tells them apart.
// Each sets it, so no value is left over from the other.
void Screens::YuanzhengChuzhan() {
    values_.isshangluo = false;
    OpenLineUp("yuanzhengfight");
}

void Screens::ShangluoChuzhan() {
    values_.isshangluo = true;
    OpenLineUp("yuanzhengfight");
}

void Screens::ChuzhanCancel() { Switch(chuzhan, kwgame); }

void Screens::BackGuanli() {
    kwgame.Show();
    guanli.Hide();
    // Sent once the city is back on.
    signals_.messagePolling.Emit(true);
}

}  // namespace kw::core
