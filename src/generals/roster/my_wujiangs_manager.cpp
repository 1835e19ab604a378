/*
 * Runs the frame of the generals screen: which page and tab are shown, and which general and soul
 * are selected. Replies can replace records, so the selection is looked up again by id before it
 * is used, and changes are announced by signals to the panels. The reply "getmywujiangs" opens the
 * screen, and UpdateMywujiang then sorts the roster, settles the selection and emits
 * rosterChanged. A press on a tab does not switch by itself: it runs the action registered through
 * OnTab, which calls ShowTab.
 */
#include "generals/roster/my_wujiangs_manager.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/popup_guard.h"
#include "core/shell/screens.h"
#include "core/shell/signals.h"
#include "core/shell/tutorial_port.h"
#include "core/state/kw_manager.h"
#include "generals/list/list_rules.h"
#include "ui/widgets/page.h"

namespace kw::generals {
namespace {

constexpr std::array<std::string_view, 4> kTabTitles{"情报", "将魂", "觉醒", "装备"};
constexpr int kEquipmentLevel = 60;
/// The tutorial goes on when the player leaves the screen at this step.
constexpr int kStepAfterGenerals = 5;

constexpr std::string_view kHelp =
    "情报：消耗储备经验提升等级；等级达到星级的十倍后可以升星；集齐碎片可以晋升天赋。\n\n"
    "将魂：每名武将可以装备六个将魂，同种将魂集齐两件或四件即可激活套装效果。\n\n"
    "觉醒：消耗职业材料提升觉醒段位，依次解锁谋略、天赋、传记、主将技与神兽之力。\n\n"
    "装备：主公达到60级后，可以为武将穿戴武器和防具。";

// The value indexes the titles, the actions and the tab bar alike, so the enum, kTabTitles and the
// order of the AddTab calls must match.
int IndexOf(MyWujiangsManager::Tab tab) { return static_cast<int>(tab); }

// A panel that has not been set counts as closed.
bool IsOpen(const ui::Ref<>& panel) { return panel && panel->IsShown(); }

}  // namespace

// AddTab runs before tabActions_ and tab_ are initialised, so it may only capture them through
// this for a later press, not read them.
MyWujiangsManager::MyWujiangsManager(core::Game& game)
    : main(game.screens.mywujiangs.Add<ui::Page>("main", "武将", "MyWujiangsBack", [this] { MyWujiangsBack(); })),
      xiangxi(
          game.screens.mywujiangs.Add<ui::Page>("xiangxi", "", "OnClickXiangxiBack", [this] { OnClickXiangxiBack(); })),
      qingbao(AddContent("qingbao")),
      jianghun(AddContent("jianghun")),
      juexing(AddContent("juexing")),
      equip(AddContent("equip")),
      qingbaobtn(AddTab(Tab::Stats, "OnClickXiangxi")),
      jianghunbtn(AddTab(Tab::Souls, "OnClickQingbaoJianghun")),
      juexingbtn(AddTab(Tab::Awakening, "OnClickJuexing")),
      equipbtn(AddTab(Tab::Equipment, "equipbtn")),
      game_(game) {
    xiangxi.Body().Padding(0).Gap(0);
    AddHelp();
    main.Show();
    game.channel.OnReply("getmywujiangs", [this](const core::Reply&) { Open(); });
}

ui::Column& MyWujiangsManager::AddContent(std::string name) {
    return xiangxi.Body().Add<ui::Column>(std::move(name)).Gap(0).Grow().Hidden();
}

ui::Toggle& MyWujiangsManager::AddTab(Tab tab, std::string name) {
    return xiangxi.TabBar().AddTab(std::move(name), kTabTitles[IndexOf(tab)], [this, tab] {
        // Puts the bar back on the tab that is really shown, since the action may refuse. If it
        // agrees, ShowTab moves the bar on.
        xiangxi.TabBar().Select(IndexOf(tab_));
        const ui::Action& action = tabActions_[IndexOf(tab)];
        if (action && !IsRecyclingMemory()) action();
    });
}

void MyWujiangsManager::AddHelp() {
    auto& helpdesc = game_.screens.mywujiangs.Add<ui::MessagePopup>("helpdesc", "武将培养", "CloseHelpDesc");
    xiangxi.Corner().Add<ui::RoundButton>("OpenHelpDesc", "?", [&helpdesc] { helpdesc.Open(kHelp); });
}

void MyWujiangsManager::Open() {
    game_.screens.kwgame.Hide();
    game_.screens.mywujiangs.Show();
    // A page left open has no general to show any more.
    if (!selectedWJ) ShowList();
    UpdateMywujiang();
}

// Sorts the list in the state itself, as roster is a reference. If the selected general is gone,
// the first after sorting takes his place, and an empty roster leaves null. Only rosterChanged is
// emitted, so its listeners must redraw the selection too.
void MyWujiangsManager::UpdateMywujiang() {
    GeneralRecords& roster = game_.state.wujiangs;
    WujiangListSort(roster);
    selectedWJ = LookUpSelectedGeneral();
    if (!selectedWJ) {
        ShowList();
        if (!roster.empty()) selectedWJ = roster.front();
    }
    rosterChanged.Emit();
}

// The pointer is set before the signal, because the listeners read selectedWJ.
void MyWujiangsManager::Select(std::shared_ptr<core::Wujiang> general) {
    selectedWJ = std::move(general);
    selectionChanged.Emit();
}

std::shared_ptr<core::Wujiang> MyWujiangsManager::LookUpSelectedGeneral() const {
    return selectedWJ ? game_.state.GetWujiangById(selectedWJ->id) : nullptr;
}

bool MyWujiangsManager::RefreshSelectedGeneral() {
    if (!selectedWJ) return false;
    if (auto current = LookUpSelectedGeneral()) {
        // Selects only when the record is another object, which spares the listeners a needless
        // redraw.
        if (current != selectedWJ) Select(std::move(current));
        return true;
    }
    UpdateMywujiang();
    // By now UpdateMywujiang may have selected another general. False keeps the caller from acting
    // on him in place of the one who is gone.
    return false;
}

void MyWujiangsManager::FollowSelectedGeneral(ui::Node& tab) {
    tab.EachFrame([this](float) {
        // Pointers are compared, so a change made inside the same record goes unnoticed here. With
        // nothing selected both sides are null and nothing happens.
        if (LookUpSelectedGeneral() != selectedWJ) RefreshSelectedGeneral();
    });
}

bool MyWujiangsManager::RefreshSelectedSoul() {
    if (selectedJH) selectedJH = game_.state.GetJianghunById(selectedJH->id);
    return selectedJH != nullptr;
}

void MyWujiangsManager::SendForSelected(std::string_view word, std::string_view arguments) {
    // Must come before the id is read: it keeps a request from going out for a general who has
    // left. For id "17" and arguments "3,1" the text sent is "17,3,1", and without arguments just
    // "17".
    if (!RefreshSelectedGeneral()) return;
    const std::string& id = selectedWJ->id;
    game_.channel.SetAction2000(word, arguments.empty() ? id : fmt::format("{},{}", id, arguments));
}

void MyWujiangsManager::OnTab(Tab tab, ui::Action action) { tabActions_[IndexOf(tab)] = std::move(action); }

void MyWujiangsManager::ShowTab(Tab tab) {
    tab_ = tab;
    qingbao.SetShown(tab == Tab::Stats);
    jianghun.SetShown(tab == Tab::Souls);
    juexing.SetShown(tab == Tab::Awakening);
    equip.SetShown(tab == Tab::Equipment);
    // The level is read anew at each switch of tabs, so the button appears at the first ShowTab
    // after level 60 is reached.
    equipbtn.SetShown(game_.state.userziyuan->lv >= kEquipmentLevel);
    xiangxi.TabBar().Select(IndexOf(tab));
    xiangxi.SetTitle(kTabTitles[IndexOf(tab)]);
    ShowPage(xiangxi);
}

void MyWujiangsManager::ShowList() { ShowPage(main); }

// Hides only the page remembered in page_, which starts as the list page. A page shown by another
// way would stay open beneath the next one.
void MyWujiangsManager::ShowPage(ui::Page& page) {
    if (page_ != &page) page_->Hide();
    page_ = &page;
    page.Show();
}

bool MyWujiangsManager::IsCovered() const { return IsOpen(jianghunyeinter) || game_.guard.IsFriendInterActive(); }

bool MyWujiangsManager::IsRecyclingMemory() const { return IsOpen(huishoujiyi); }

void MyWujiangsManager::OnClickXiangxiBack() {
    if (IsCovered()) return;
    ShowList();
    UpdateMywujiang();
}

void MyWujiangsManager::MyWujiangsBack() {
    if (IsRecyclingMemory()) return;
    game_.screens.kwgame.Show();
    game_.screens.mywujiangs.Hide();
    game_.signals.badgesStale.Emit();
    // The tutorial's step is read as the number held of the item "引导".
    if (game_.state.GetDaojuNumByName("引导") == kStepAfterGenerals) game_.tutorial.YindaoSwitch();
    // Makes the next Open start on the list page with the first general selected.
    selectedWJ = nullptr;
    game_.navigator.CheckHasZhuxianCanFight();
}

}  // namespace kw::generals
