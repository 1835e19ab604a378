#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "ui/fwd.h"
#include "ui/node.h"

namespace kw::core {
struct Game;
struct Jianghun;
struct Wujiang;
}  // namespace kw::core

namespace kw::generals {

/// The frame of the generals screen: the selected general and soul, the list page, and the general's page with its
/// tabs. Panels of their own fill the pages, and add further pages and pop-ups to `game.screens.mywujiangs`.
class MyWujiangsManager {
public:
    enum class Tab { Stats, Souls, Awakening, Equipment };

    explicit MyWujiangsManager(core::Game& game);

    /// Shows the screen in place of the city, with its list rebuilt.
    void Open();
    /// Sorts the roster and rebuilds the list. Without a selected general, selects the first.
    void UpdateMywujiang();
    void Select(std::shared_ptr<core::Wujiang> general);

    /// The selected general's record in the roster as it is now; null when he has left it, or none is selected.
    /// Changes nothing.
    std::shared_ptr<core::Wujiang> LookUpSelectedGeneral() const;
    /// After a reply: selects the general's new record; when he is gone, rebuilds the list, goes back to it and gives
    /// false.
    bool RefreshSelectedGeneral();
    /// Each frame while the tab is shown, looks the selected general up, and refreshes him once his record changes.
    void FollowSelectedGeneral(ui::Node& tab);
    /// The same for the soul; the caller closes its page.
    bool RefreshSelectedSoul();
    /// Sends the word with the selected general's record id and then the arguments, unless he is gone.
    void SendForSelected(std::string_view word, std::string_view arguments = {});

    /// What a press on that tab does; the action calls ShowTab unless it refuses.
    void OnTab(Tab tab, ui::Action action);
    /// Each of these three hides the other pages.
    void ShowTab(Tab tab);
    void ShowList();
    void ShowPage(ui::Page& page);

    /// The soul presets or a social pop-up are open, so most buttons do nothing.
    bool IsCovered() const;
    bool IsRecyclingMemory() const;

    void OnClickXiangxiBack();
    void MyWujiangsBack();

    /// Null with an empty roster, and once the screen is left.
    std::shared_ptr<core::Wujiang> selectedWJ;
    std::shared_ptr<core::Jianghun> selectedJH;

    /// The list should be rebuilt; another general is selected, or his record was replaced.
    Signal<> rosterChanged, selectionChanged;
    /// The list page's soul button, and the stats tab's button for the players' comments.
    Signal<> soulsRequested, commentsRequested;

    ui::Page& main;
    ui::Page& xiangxi;
    /// The tabs' contents: columns from edge to edge, between the title bar and the tab bar.
    ui::Column& qingbao;
    ui::Column& jianghun;
    ui::Column& juexing;
    ui::Column& equip;
    ui::Toggle& qingbaobtn;
    ui::Toggle& jianghunbtn;
    ui::Toggle& juexingbtn;
    ui::Toggle& equipbtn;

    /// Set by the panels that own them.
    ui::Ref<> jianghunyeinter, huishoujiyi;

private:
    ui::Column& AddContent(std::string name);
    ui::Toggle& AddTab(Tab tab, std::string name);
    void AddHelp();

    core::Game& game_;
    std::array<ui::Action, 4> tabActions_;
    Tab tab_ = Tab::Stats;
    ui::Page* page_ = &main;
};

}  // namespace kw::generals
