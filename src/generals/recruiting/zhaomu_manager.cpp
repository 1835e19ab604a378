/*
 * Builds the recruiting screen and decides which of its pages is in view. The tab page fills one
 * PoolPage from the tab that was pressed, while the menu leads to a separate seal page, the tally
 * page or the wishes; ShowPage keeps one page of the body visible at a time. currenkachi ties
 * these together: code that refills the tab page or the seal page sets it before ShowPool picks
 * the texts by it. The faction page and the wishes open in two steps, a request on the tap and the
 * page itself once the reply reaches AnswerReplies.
 */
#include "generals/recruiting/zhaomu_manager.h"

#include <ranges>

#include "base/lookup.h"
#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/kachi_info.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/popup_guard.h"
#include "core/shell/screens.h"
#include "core/shell/signals.h"
#include "core/state/kw_manager.h"
#include "core/widgets/figure_frames.h"
#include "core/widgets/resource_bar.h"
#include "generals/list/likenesses.h"
#include "generals/recruiting/faction_page.h"
#include "generals/recruiting/result_cards.h"
#include "generals/recruiting/wish_pages.h"
#include "ui/art/pictures.h"
#include "ui/widgets/list.h"
#include "ui/widgets/page.h"

namespace kw::generals {
namespace {

struct PermanentTab {
    std::string_view caption, pool, figure;
};

// UpdateShowKachi turns a caption into a pool key through this table, and InitZhaomu adds the tabs
// in this order. The faction row's pool is not used as a key, because UpdateShowKachi returns for
// that tab before it looks here.
constexpr PermanentTab kPermanentTabs[] = {{kSealTab, kSealPool, "关羽"},
                                           {kTallyPool, kTallyPool, "校尉"},
                                           {kSoulTab, kSoulPool, "张角"},
                                           {kFactionTab, "", "曹操"}};

constexpr int kLimitedPoolsInMenu = 2;

/// A banner of the pool menu; gives its caption.
ui::Label& AddBanner(ui::Node& menu, std::string name, std::string_view caption, std::string_view figure,
                     std::string_view sky, ui::Action onTap) {
    // The caption has to stay a direct child of the banner: AddMenu takes the label's Parent() to
    // get hold of the banner itself.
    auto& banner = menu.Add<ui::Pressable>(std::move(name), std::move(onTap)).Grow();
    banner.Skin(ui::picture::Background(sky)).Clipped();
    banner.Add<ui::Sprite>("figure", core::FigurePicture(figure, UsualProfession(figure)))
        .At(ui::Anchor::TopLeft, -10, -12);
    banner.Add<ui::Sprite>("frame", "skin/rim").Fill().Tinted(ui::theme::kGold);
    return banner.Add<ui::Label>("caption", caption, ui::kTitle).Accent().Outlined().At(ui::Anchor::Right, -28);
}

// Returns the amount label, so that the price can be filled in once the size of the purchase is
// known.
ui::Label& AddPrice(ui::Popup& popup) {
    popup.Body().Add<ui::Label>("question", "是否使用宝石购买不足的将印？").Centred();
    return popup.Body().Add<core::PriceTag>("price", "宝石", ui::kHeading).amount;
}

}  // namespace

// Members are initialised in the order of their declaration in the class, not of this list, and
// many are built inside earlier ones: the pages hang on zhaomumain, kachigrid and wishPool_ on
// newmain, the three counters on counters_. Moving a member up in the class could make it use a
// reference that is not yet bound.
ZhaomuManager::ZhaomuManager(core::Game& game)
    : game_(game),
      zhaomu(game.screens.kwgame.Add<ui::Panel>("zhaomu").RaisedWhenShown().Hidden()),
      zhaomumain(zhaomu.Add<ui::Page>("zhaomumain", "招募", "Fanhui", [this] { game_.navigator.Fanhui(); })),
      newmain(AddSealPage("newmain")),
      jiangyinInter(AddSealPage("jiangyinInter")),
      bingfuInter(zhaomumain.Body().Add<PoolPage>("bingfuInter", DrawAction{"Usebingfu", [this] { Usebingfu(); }},
                                                  DrawAction{"Usebingfu10", [this] { Usebingfu10(); }})),
      kachigrid(newmain.Add<ui::List<KachiPref>>("kachigrid", ui::ScrollView::Direction::Horizontal)),
      wishPool_(newmain.Add<WishPoolPanel>(game)),
      main_(zhaomumain.Body().Add<ui::Column>("main_").Grow().Hidden()),
      zhenyingInter(zhaomumain.Body().Add<FactionPage>(game, [this](int draws) { SendSealDraw(draws); })),
      xuyuanInter(zhaomumain.Body().Add<WishPage>(game)),
      zhaomuInter(zhaomu.Add<ResultView>(game, [this] { LeaveResult(); })),
      buyjiangyinInter(zhaomumain.Add<ui::Popup>("buyjiangyinInter", "将印不足")),
      buyjiangyinInter2(zhaomumain.Add<ui::Popup>("buyjiangyinInter2", "将印不足")),
      buyQuestion_(buyjiangyinInter.Body().Add<ui::Plate>().Padding(20).Add<ui::Label>("question").Centred()),
      factionPrice_(AddPrice(buyjiangyinInter2)),
      counters_(zhaomumain.Top().Add<ui::Row>().Even().Padding({8, ui::theme::kMargin, 0, ui::theme::kMargin})),
      jiangyin(AddCounter("jiangyin", "将印")),
      bingfu(AddCounter("bingfu", "兵符")),
      baoshi(AddCounter("baoshi", "宝石")) {
    wishPool_.SetOrder(0);
    kachigrid.SetOrder(0);
    kachigrid.OnPick([this](KachiPref& tab) { PressTab(tab); });
    // Gives both pages their texts before a tab or banner is pressed. The tally page is not
    // refilled by OnClickBingfuzhaomu, which only shows it.
    newmain.UpdateShow(SealPoolTexts());
    bingfuInter.UpdateShow(TallyPoolTexts());
    AddMenu();
    AddBuyPopups();
    AnswerReplies();

    // Brings the counters up to date when the page returns, for example after LeaveResult.
    zhaomumain.WhenShown([this] { UpdateShow(); });
    game.navigator.backRoad.Add(core::BackStep::Recruiting, zhaomumain, [this] { Back(); });
    game.navigator.backRoad.Add(core::BackStep::RecruitResult, zhaomuInter, [this] { LeaveResult(); });
    // Unlike Back, this does not bring up kwmain, since another screen is about to take the place
    // of this one.
    game.signals.teamScreenOpening.Connect([this] { zhaomu.Hide(); });
}

// Serves both the tab page and the seal page. The two actions pass on only the size of the draw, 1
// or 10, and not the page they came from.
PoolPage& ZhaomuManager::AddSealPage(std::string name) {
    return zhaomumain.Body().Add<PoolPage>(std::move(name), DrawAction{"UseJiangyin", [this] { UseJiangyin(); }},
                                           DrawAction{"UseJiangyin10", [this] { UseJiangyin10(); }});
}

ui::Label& ZhaomuManager::AddCounter(std::string name, std::string_view currency) {
    return counters_.Add<core::PriceTag>(std::move(name), currency, ui::kCaption).AsPill().amount;
}

void ZhaomuManager::AddMenu() {
    menuButton_ = &zhaomumain.Corner().Add<ui::RoundButton>("OpenMenu", "池", [this] { ShowPage(main_); });
    // UpdateMenu indexes kachiGs and mainxianshikachinames by the same i as state.kachiinfo, so
    // both vectors need one entry for each limited pool, in this order. The first banner is named
    // "Btn1kachiClick" and opens index 0. Its caption stays blank until UpdateMenu finds a pool
    // for it.
    for (int i = 0; i < kLimitedPoolsInMenu; ++i) {
        ui::Label& caption = AddBanner(main_, fmt::format("Btn{}kachiClick", i + 1), "", i == 0 ? "赵云" : "吕布",
                                       "dawn", [this, i] { OpenLimitedPool(i); });
        mainxianshikachinames.push_back(&caption);
        kachiGs.push_back(caption.Parent());
    }
    AddBanner(main_, "OnClickJiangyinZhaomu", kSealTab, "关羽", "dusk", [this] { OnClickJiangyinZhaomu(); });
    ui::Label& tally =
        AddBanner(main_, "OnClickBingfuzhaomu", kTallyPool, "校尉", "day", [this] { OnClickBingfuzhaomu(); });
    // The cast holds because AddBanner puts the caption straight into a Pressable.
    tallyBanner_ = static_cast<ui::Pressable*>(tally.Parent());
    AddBanner(main_, "OnClickJiangyinFanhun", kSoulTab, "张角", "night", [this] { OpenSealPage(kSoulPool); });
    // Only asks for the wishes; the page opens in OpenXuyuan when the reply comes.
    const auto askForWishes = [this] { game_.channel.SetAction2000("getxuyuanzhaomu"); };
    wishButton_ = AddBanner(main_, "OnClickXuyuanzhaomu", "许愿招募", "诸葛亮", "dusk", askForWishes).Parent();
}

void ZhaomuManager::AddBuyPopups() {
    // Both pop-ups get the same two actions, and neither action is told which pop-up it was
    // pressed in.
    for (ui::Popup* popup : {&buyjiangyinInter, &buyjiangyinInter2}) {
        popup->Footer().Add<ui::Button>("CloseBuyjiangyinInter", "取消", [this] { CloseBuyjiangyinInter(); });
        popup->Footer().Add<ui::Button>("Buyjiangyinzhaohuan", "确定", [this] { Buyjiangyinzhaohuan(); }).Main();
    }
}

// Called once, from the constructor. The handlers capture this and stay registered with the
// channel, so they can run whichever page is in view when a reply arrives.
void ZhaomuManager::AnswerReplies() {
    using core::Reply;
    core::KWGameManager& channel = game_.channel;
    channel.OnReply({"usejiangyin", "usejiangyin10", "usebingfu", "usebingfu10"},
                    [this](const Reply& reply) { ShowDraw(reply); });
    channel.OnReply("getzhenyingkachiinfo", [this](const Reply& reply) {
        // Another status leaves both the page in view and currenkachi as they were.
        if (reply.actionstatus != 1) return;
        zhenyingInter.UpdateZhenyingkachiInfo(reply.pstr);
        currenkachi = zhenyingInter.Faction();
        ShowPage(zhenyingInter);
    });
    channel.OnReply({"getxuyuanzhaomu", "changexuyuan"}, [this](const Reply& reply) {
        // An empty text opens nothing, so the player stays on the page where the request was made.
        if (!reply.pstr.empty()) OpenXuyuan(reply.pstr);
    });
    channel.OnReply("getxinshouxuyuaninfo",
                    [this](const Reply& reply) { OpenWishPool(kNewcomerWishPool, reply.pstr); });
    channel.OnReply("getjinjiexuyuaninfo", [this](const Reply& reply) { OpenWishPool(kAdvancedWishPool, reply.pstr); });
    channel.OnReply("changexinshouxuyuan", [this](const Reply& reply) {
        // A change that did not succeed leaves the panel showing the wishes it had.
        if (reply.actionstatus == 1) OpenWishPool(kNewcomerWishPool, reply.pstr);
    });
}

void ZhaomuManager::Zhaomu() {
    if (game_.guard.IsFriendInterActive()) return;
    game_.screens.kwmain.Hide();
    // A pop-up or a result may still be open from the last visit, because hiding the outer panel
    // does not close them one by one.
    CloseBuyjiangyinInter();
    zhaomuInter.Hide();
    zhaomu.Show();
    zhaomumain.Show();
    ShowPage(newmain);
    // Comes after ShowPage, since it presses a tab and that fills newmain, or may ask for another
    // page.
    InitZhaomu();
}

// Shows one child of the body and hides its siblings, so a page must be a direct child of
// zhaomumain.Body() to take part. The menu button in the corner goes with the tab page alone.
void ZhaomuManager::ShowPage(ui::Node& page) {
    for (const auto& each : zhaomumain.Body().Children()) each->SetShown(each.get() == &page);
    zhaomumain.Corner().SetShown(&page == &newmain);
    // The wish page is left out because UpdateShow would overwrite the wishes that OpenXuyuan has
    // just taken from the reply with those held in the state.
    if (&page != &xuyuanInter) UpdateShow();
}

// Goes back one level: from the tab page out to the main screen, from another page to the tab page
// with its first tab pressed.
void ZhaomuManager::Back() {
    if (newmain.IsShown()) {
        zhaomu.Hide();
        game_.screens.kwmain.Show();
        return game_.navigator.CheckHasZhuxianCanFight();
    }
    // While a buy pop-up is open the step back does nothing, so the page under the question cannot
    // change.
    if (buyjiangyinInter.IsShown() || buyjiangyinInter2.IsShown()) return;
    ShowPage(newmain);
    if (KachiPref* first = ElementOr(kachigrid.Rows(), 0)) first->OnClick();
}

void ZhaomuManager::LeaveResult() {
    zhaomuInter.Hide();
    zhaomumain.Show();
    game_.signals.resourcesChanged.Emit();
}

// Copies the held amounts and the pity count into the labels. The menu and the wish page cost more
// work and are refreshed only while they are switched on.
void ZhaomuManager::UpdateShow() {
    const core::Userziyuan& held = *game_.state.userziyuan;
    jiangyin.SetText(held.jiangyin);
    bingfu.SetText(held.bingfu);
    baoshi.SetText(held.baoshi);
    for (PoolPage* page : {&newmain, &jiangyinInter}) page->pity.count.SetText(PityText(game_.state));
    if (main_.IsSwitchedOn()) UpdateMenu();
    // UpdateXuyuan takes the wishes as one text joined by "_", so the two stored names are put
    // into that form.
    if (xuyuanInter.IsSwitchedOn()) xuyuanInter.UpdateXuyuan(held.xuyuan1 + "_" + held.xuyuan2);
}

void ZhaomuManager::UpdateMenu() {
    wishButton_->SetShown(game_.state.GetDaojuNumByName("许愿时间") > 0);
    for (int i = 0; i < kLimitedPoolsInMenu; ++i) {
        const auto pool = ElementOr(game_.state.kachiinfo, i);
        // A banner is hidden when the state has no pool at its index or when that pool is not
        // running now. An absent pool is tested first, because IsInTime needs a record.
        kachiGs[i]->SetShown(pool && pool->IsInTime(game_.state));
        if (pool) mainxianshikachinames[i]->SetText(pool->name);
    }
}

// Rebuilds the tabs from the state, limited pools first and the permanent ones after them. With a
// limited pool on offer, that is the one selected on opening.
void ZhaomuManager::InitZhaomu() {
    const core::KWManager& state = game_.state;
    kachigrid.Clear();
    for (const auto& pool : state.kachiinfo) {
        // The days left are measured against the device's clock.
        const int days = (pool->endtime - state.DeviceTime()).Days();
        kachigrid.Append().UpdateShow(pool->name, LimitedPoolTexts(*pool, state).cast.front(), days, false);
    }
    for (const PermanentTab& tab : kPermanentTabs) {
        // The mark appears only on the seal pool's tab, and goes away once the player holds a "初始"
        // item.
        const bool forNewcomers = tab.pool == kSealPool && state.GetDaojuNumByName("初始") == 0;
        kachigrid.Append().UpdateShow(tab.caption, tab.figure, std::nullopt, forNewcomers);
    }
    kachigrid.ScrollToStart();
    // front() is valid even without limited pools, because the permanent tabs have just been
    // appended. While the yindao screen is shown no tab is pressed, which leaves the page as it
    // was.
    if (!game_.screens.yindao.IsShown()) kachigrid.Rows().front()->OnClick();
}

void ZhaomuManager::PressTab(KachiPref& tab) {
    for (KachiPref* each : kachigrid.Rows()) each->SetSelected(each == &tab);
    kachigrid.ScrollIntoView(tab);
    UpdateShowKachi(tab.Caption());
}

// Turns the caption of a tab into the pool's key and fills the tab page. A permanent tab takes its
// key from kPermanentTabs; for a limited pool the caption is the key, as InitZhaomu uses the
// pool's name for it.
void ZhaomuManager::UpdateShowKachi(const std::string& caption) {
    // currenkachi keeps its old value here until the reply with the faction's pool arrives.
    if (caption == kFactionTab) return zhenyingInter.Ask("蜀");
    const PermanentTab* permanent = FindRow(kPermanentTabs, &PermanentTab::caption, caption);
    currenkachi = permanent ? std::string(permanent->pool) : caption;
    // Undoes what OpenWishPool did, so the ordinary sheet is in view again. For a wish pool it
    // shows only until the reply to the request below swaps it for the panel.
    wishPool_.Hide();
    newmain.sheet.Show();
    ShowPool(newmain);
    if (currenkachi == kNewcomerWishPool) game_.channel.SetAction2000("getxinshouxuyuaninfo");
    if (currenkachi == kAdvancedWishPool) game_.channel.SetAction2000("getjinjiexuyuaninfo");
}

// Fills the given page with the texts of the pool in currenkachi, which must be set beforehand. A
// key that matches no pool leaves the page's old texts in place.
void ZhaomuManager::ShowPool(PoolPage& page) {
    if (currenkachi == kSealPool) return page.UpdateShow(SealPoolTexts());
    if (currenkachi == kTallyPool) return page.UpdateShow(TallyPoolTexts());
    if (currenkachi == kSoulPool) return page.UpdateShow(SoulPoolTexts(&page == &jiangyinInter));
    // Searches from the end, so of two records with the same name the later one is used.
    const auto currentkachiinfo =
        FindRecord(game_.state.kachiinfo | std::views::reverse, &core::KachiInfo::name, currenkachi);
    if (currentkachiinfo) page.UpdateShow(LimitedPoolTexts(*currentkachiinfo, game_.state));
}

void ZhaomuManager::OnClickJiangyinZhaomu() { OpenSealPage(kSealPool); }

void ZhaomuManager::OnClickBingfuzhaomu() { ShowPage(bingfuInter); }

void ZhaomuManager::OpenLimitedPool(int index) {
    // Does nothing when the state holds fewer pools than the banner's index needs.
    if (const auto pool = ElementOr(game_.state.kachiinfo, index)) OpenSealPage(pool->name);
}

void ZhaomuManager::OpenSealPage(std::string_view pool) {
    currenkachi = pool;
    // The page is filled while still hidden, so the previous pool's texts do not appear first.
    ShowPool(jiangyinInter);
    ShowPage(jiangyinInter);
}

void ZhaomuManager::OpenXuyuan(std::string_view wishes) {
    xuyuanInter.UpdateXuyuan(wishes);
    currenkachi = kWishPage;
    ShowPage(xuyuanInter);
}

void ZhaomuManager::OpenWishPool(std::string_view pool, std::string_view offered) {
    currenkachi = pool;
    ShowPool(newmain);
    // The sheet and the wish panel share newmain, so one is hidden when the other opens.
    newmain.sheet.Hide();
    wishPool_.Open(pool, offered);
    // Marks the tab directly instead of going through PressTab, which would lead to
    // UpdateShowKachi and send the request for this pool again.
    for (KachiPref* tab : kachigrid.Rows()) tab->SetSelected(tab->Caption() == pool);
}

}  // namespace kw::generals
