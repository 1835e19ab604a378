/*
 * Drives the page for attacking garrisons, with its three tabs, the details of a garrison, the
 * weekly rewards and the player's own line-ups. GongdaZhudi only asks to enter; the page opens
 * when the reply reaches GongdaZhudiAction. The tabs for reports and ranking likewise send a query
 * and turn on the answer. After a battle, fought on the map or automatically, RenewIfAllOver asks
 * for an update once all is over.
 */
#include "campaigns/garrison/garrison_panel.h"

#include "campaigns/departure/departure_menu.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/userzhudi.h"
#include "core/records/zhanbao.h"
#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/popup_guard.h"
#include "core/shell/ranking_allowance.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/zhanbao_pref.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

constexpr int kOpeningChapter = 9, kGarrisonSize = 4, kRenewalRefused = 10;

}  // namespace

// gongdazhudi has to be initialised before the parts that follow it, since they are built into it
// or its body.
GarrisonPanel::GarrisonPanel(core::Game& game, DepartureMenu& departure)
    : game_(game),
      departure_(departure),
      gongdazhudi(AddModePage(game, game.screens.kwmain, "gongdazhudi", "攻打驻地")),
      attack_(game, gongdazhudi.Body()),
      zhudizhanbao(gongdazhudi.Body().Add<ui::Column>("zhudizhanbao").Grow()),
      zhanbaoGrid(zhudizhanbao.Add<ui::List<core::ZhanbaoPref>>("zhanbaoGrid").WhenEmpty("暂无战报")),
      ranking_(gongdazhudi.Body()),
      detail_(game, gongdazhudi),
      weekly_(gongdazhudi) {
    AddButtons();
    FollowReplies();
    game.navigator.backRoad.Add(core::BackStep::Garrison, gongdazhudi, [this] { Leave(); });
    game.battle.backFromMap.Connect([this] {
        // A return from the map while this page is closed must not send a request.
        if (gongdazhudi.IsShown()) RenewIfAllOver();
    });
}

void GarrisonPanel::AddButtons() {
    // This button goes straight to the hub, while the page's back button takes the back road,
    // which may stop at the departure menu.
    gongdazhudi.Corner().Add<ui::RoundButton>("CloseZhudi", "回城", [this] { CloseZhudi(); });

    ui::Row& footer = gongdazhudi.Footer();
    footer.Add<ui::Button>("OnClickZhudishoubei", "守备", [this] { OpenOwnLineUp("shoubei"); });
    footer.Add<ui::Button>("OnClickZhudiPaiqian", "派遣", [this] { OpenOwnLineUp("paiqian"); });
    footer.Add<ui::Button>("Shoubeishezhi", "阵容", [this] { OpenOwnLineUp(""); });
    footer.Add<ui::Button>("OpenZhudiMeizhoujiangli", "周奖励", [this] { weekly_.OpenZhudiMeizhoujiangli(); }).Reward();

    ui::Tabs& tabs = gongdazhudi.TabBar();
    // ShowTab passes the Tab value to Select as a number, so the tabs must be added in the order
    // of that enum.
    tabs.AddTab("OnClickZhudigongda", "攻打", [this] { OnClickZhudigongda(); });
    tabs.AddTab("OnClickZhudizhanbao", "战报", [this] { OnClickZhudizhanbao(); });
    tabs.AddTab("OnClickZhudipaihang", "排行", [this] { OnClickZhudipaihang(); });
}

void GarrisonPanel::FollowReplies() {
    using core::Reply;
    core::KWGameManager& channel = game_.channel;
    channel.OnReply("entergongdazhudi", [this](const Reply& reply) {
        if (!reply.pstr.empty()) GongdaZhudiAction(reply.pstr);
    });
    channel.OnReply("updategongdazhudi", [this](const Reply& reply) {
        // A refusal carries its message in pstr. With another status the attack view is drawn
        // anew.
        reply.actionstatus == kRenewalRefused ? game_.tips.Add(reply.pstr) : attack_.UpdateShowGongdaZhudi();
    });
    channel.OnReply("getzhudiinfo", [this](const Reply& reply) {
        // A mere look at a garrison has no battle result, so the second text is empty;
        // OnAutomaticResult fills it.
        if (!reply.pstr.empty()) detail_.Updatezhudixiangxi(reply.pstr, "");
    });
    channel.OnReply("zdzdjieguo", [this](const Reply& reply) { OnAutomaticResult(reply); });
    // Unlike the handlers around it, this one lets an empty text through: having no reports is a
    // proper answer, and the list has a line for it.
    channel.OnReply("getzhudizhanbao", [this](const Reply& reply) { Zhudizhanbao(reply.pstr); });
    channel.OnReply("getzhudipaihang", [this](const Reply& reply) {
        if (!reply.pstr.empty()) ZhudiPaihang(reply.pstr);
    });
}

void GarrisonPanel::GongdaZhudi() {
    // Progress 8 gets the tip, 9 gets in. Here the player's level doesn't help.
    if (game_.state.GetDaojuNumByName("战棋主线进度") < kOpeningChapter) {
        return game_.tips.Add("需要通关主线第九章后解锁");
    }
    game_.channel.SetAction2000("entergongdazhudi");
}

void GarrisonPanel::GongdaZhudiAction(std::string_view weeklyRewards) {
    // The page can be reached from the hub or from the departure menu, so both are hidden.
    game_.screens.main.Hide();
    departure_.chuzhengMain.Hide();
    weekly_.zhudimeizhoujiangliinfos = weeklyRewards;
    // Details left open on an earlier visit would otherwise still be there.
    detail_.CloseZhudixiangxi();
    gongdazhudi.Show();
    OnClickZhudigongda();
}

void GarrisonPanel::OnAutomaticResult(const core::Reply& reply) {
    // Comes before the test for an empty reply, so that such a reply releases the gate as well.
    game_.channel.ReleaseGate();
    if (reply.pstr.empty()) return;
    game_.screens.ChuzhanCancel();
    RenewIfAllOver();
    detail_.Updatezhudixiangxi(reply.pstr, reply.pstr2);
}

void GarrisonPanel::RenewIfAllOver() {
    if (game_.state.userzhudi->AllOver()) UpdateGongdazhudi();
}

// This may follow closely on another exchange, so it goes through SendWhenOpen and not
// SetAction2000 like the other requests here.
void GarrisonPanel::UpdateGongdazhudi() { game_.channel.SendWhenOpen("updategongdazhudi"); }

void GarrisonPanel::OnClickZhudigongda() {
    // Set at each turn to this tab, because the field belongs to the state that the whole game
    // shares.
    game_.state.zhandoutype = "gongdazhudi";
    ShowTab(Tab::Attack);
}

// The other two tabs turn only when their reply has come.

void GarrisonPanel::OnClickZhudizhanbao() {
    // Selects the current tab again, so that the tap doesn't move the highlight ahead of the
    // reply.
    ShowTab(tab_);
    game_.channel.SetAction2000("getzhudizhanbao");
}

void GarrisonPanel::OnClickZhudipaihang() {
    ShowTab(tab_);
    // By now the old tab is selected again, so a refusal leaves the page as it was.
    if (!game_.rankings.TryQuery()) return game_.tips.Add(core::RankingAllowance::kRefusal);
    game_.channel.SetAction2000("getzhudipaihang");
}

void GarrisonPanel::Zhudizhanbao(std::string_view reports) {
    zhanbaoGrid.Show(ReadRecords<core::Zhanbao>(reports, ';', game_.state), game_);
    ShowTab(Tab::Reports);
}

void GarrisonPanel::ZhudiPaihang(std::string_view text) {
    ranking_.InitZhudiPaihang(text);
    ShowTab(Tab::Ranking);
}

void GarrisonPanel::ShowTab(Tab tab) {
    // Remembered for the two tabs that wait, which fall back on it until their reply comes.
    tab_ = tab;
    attack_.zhudimain.SetShown(tab == Tab::Attack);
    zhudizhanbao.SetShown(tab == Tab::Reports);
    ranking_.zhudipaihang.SetShown(tab == Tab::Ranking);
    gongdazhudi.TabBar().Select(static_cast<int>(tab));
}

/// With no purpose the line-up is only shown.
void GarrisonPanel::OpenOwnLineUp(std::string_view purpose) {
    if (game_.guard.IsFriendInterActive()) return;
    // Stored even when empty, which clears the purpose of an earlier visit. The limit of four
    // below is set only for a real purpose.
    game_.state.zhunbeiType = purpose;
    if (!purpose.empty()) game_.state.chuzhanmaxnum = kGarrisonSize;
    game_.screens.kwgame.Hide();
    game_.screens.chuzhan.Show();
}

void GarrisonPanel::Leave() {
    // GongdaZhudiAction hides the menu's page but not the panel around it. A panel still shown
    // therefore means that the player came through the menu and goes back there.
    if (!departure_.chuzheng.IsShown()) return CloseZhudi();
    gongdazhudi.Hide();
    departure_.chuzhengMain.Show();
}

void GarrisonPanel::CloseZhudi() {
    gongdazhudi.Hide();
    // Hides the departure panel and brings back the hub, which GongdaZhudiAction had hidden.
    departure_.Leave();
}

}  // namespace kw::campaigns
