/*
 * Builds the menu of battle modes and swaps it with the hub. The constructor puts a banner and a
 * grid of cards into a scrolling column. Chuzheng tests whether the player may enter, hides the
 * hub, shows the menu and lets UpdateChuzhengBtns decide which cards his level and progress open.
 * Leave undoes the swap and is also the menu's step on the back road. Two cards carry daily
 * counters, which UpdateDailyRewards can refresh alone.
 */
#include "campaigns/departure/departure_menu.h"

#include <fmt/format.h>

#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/popup_guard.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/figure_frames.h"
#include "core/widgets/resource_bar.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

constexpr int kOpeningChapter = 10, kOpeningLevel = 60;
constexpr int kGarrisonLevel = 10, kChallengeLevel = 30, kShrineChapter = 6, kAncientLandChapter = 7;
constexpr float kBannerHeight = 200, kCardHeight = 178;
/// Odd, so that two cards fill the content width in whole pixels.
constexpr float kCardGap = 9;

/// How a mode is pictured on its card.
struct Poster {
    const char *name, *title, *motto, *sky, *figure, *profession;
    float figureScale = 0.8f;
};

void AddFigure(ui::Node& scene, std::string_view figure, std::string_view profession, float scale, float dx) {
    const ui::Extent size = ui::picture::kFigureSize * scale;
    scene.Add<ui::Sprite>("figure", core::FigurePicture(figure, profession))
        .Size(size.width, size.height)
        .At(ui::Anchor::Bottom, dx, -2);
}

ui::Pressable& AddCard(ui::Node& parent, const Poster& poster, float height = kCardHeight) {
    auto& card = parent.Add<ui::Pressable>(poster.name).Height(height).AsColumn(0).Padding(3).Skin("skin/plate");
    // The scene must stay the card's first child, because AddStorylineBanner finds it by that
    // place. It grows into what the padding and the caption leave: 178 - 6 - 36 = 136 for a common
    // card.
    auto& scene = card.Add<ui::Stack>("scene").Grow().Clipped().Skin(ui::picture::Stage(poster.sky));
    AddFigure(scene, poster.figure, poster.profession, poster.figureScale, 0);

    auto& caption = card.Add<ui::Row>("caption").Height(36).Padding(ui::theme::kGap, 0).Gap(ui::theme::kTight);
    caption.Add<ui::Label>("title", poster.title, ui::kStrong).Accent().Grow().OneLine();
    caption.Add<ui::Label>("motto", poster.motto, ui::kSmall).Muted().OneLine();
    return card;
}

ui::Pressable& AddStorylineBanner(ui::Node& parent) {
    auto& banner =
        AddCard(parent, {"Zhuxian", "主线探索", "黄巾乱起，群雄逐鹿", "dawn", "刘备", "剑", 0.95f}, kBannerHeight);
    // AddCard returns only the card, so the scene is fetched as its first child.
    ui::Node& scene = *banner.Children().front();
    // The two companions stand 115 to either side of the central figure and are drawn smaller, at
    // 0.85 against its 0.95.
    AddFigure(scene, "关羽", "骑", 0.85f, -115);
    AddFigure(scene, "张飞", "枪", 0.85f, 115);
    return banner;
}

ui::Label& AddCounter(ui::Node& card, std::string name) {
    auto& pill = card.Add<ui::Stack>().At(ui::Anchor::TopRight, -7, 7).Height(22).Padding(10, 0).Skin("skin/pill");
    return pill.Add<ui::Label>(std::move(name), ui::kSmall).OneLine();
}

ui::Column& AddBanners(ui::Page& page, const core::KWManager& state) {
    page.Body().Add<core::ResourceBar>(state);
    return page.Body().Add<ui::ScrollView>("modes").Content().Add<ui::Column>();
}

}  // namespace

ui::Page& AddModePage(core::Game& game, ui::Node& parent, const char* name, const char* title) {
    // The action holds a reference to game, which must outlive the page.
    return parent.Add<ui::Page>(name, title, "Fanhui", [&game] { game.navigator.Fanhui(); });
}

// The initialisers build on one another: the panel holds the page, the page the column, the column
// the banner and the grid, the grid the cards, and two cards their counters. The order of the
// members in the class has to keep to this.
DepartureMenu::DepartureMenu(core::Game& game)
    : chuzheng(game.screens.kwmain.Add<ui::Panel>("chuzheng").RaisedWhenShown().Hidden()),
      chuzhengMain(AddModePage(game, chuzheng, "chuzhengMain", "出征")),
      game_(game),
      banners_(AddBanners(chuzhengMain, game.state)),
      zhuxianbtn(AddStorylineBanner(banners_)),
      cards_(banners_.Add<ui::Grid>("cards", 2).Gap(kCardGap, ui::theme::kGap)),
      juexingbtn(AddCard(cards_, {"juexingbtn", "神兽祠", "觉醒材料", "day", "青龙", "", 0.95f})),
      jianghunbtn(AddCard(cards_, {"jianghunbtn", "上古之地", "将魂", "night", "女娲", "策"})),
      gongdazhudibtn(AddCard(cards_, {"gongdazhudibtn", "攻打驻地", "荣誉积分", "dusk", "张辽", "剑"})),
      guoguanzhanjiangbtn(AddCard(cards_, {"guoguanzhanjiangbtn", "过关斩将", "千里单骑", "dawn", "赵云", "骑"})),
      yanwuchangbtn(AddCard(cards_, {"yanwuchangbtn", "演武场", "群雄竞技", "day", "吕布", "枪"})),
      jxmr(AddCounter(juexingbtn, "jxmr")),
      jhmr(AddCounter(jianghunbtn, "jhmr")) {
    // No reference to this card is kept: its action is set on the spot, and UpdateChuzhengBtns
    // doesn't hide it at any level.
    AddCard(cards_, {"OpenXianshihuodong", "限时活动", "胜负竞猜", "dusk", "貂蝉", "弓"}).OnTap([this] {
        OpenXianshihuodong();
    });
    game.navigator.backRoad.Add(core::BackStep::Departure, chuzhengMain, [this] { Leave(); });
}

bool DepartureMenu::Chuzheng() {
    const core::KWManager& state = game_.state;
    // The player is turned away only if both values fall short. Progress 4 at level 60 gets in,
    // and so does progress 10 at level 12.
    if (state.GetDaojuNumByName("战棋主线进度") < kOpeningChapter && state.userziyuan->lv < kOpeningLevel) {
        game_.tips.Add("需要通过主线第十章才可解锁");
        return false;
    }
    // Nothing has been hidden or shown up to here, so after a false the hub is still as it was.
    if (game_.guard.IsFriendInterActive()) return false;

    game_.screens.main.Hide();
    // A shortcut may have left a mode's page on, and the back button would find it later.
    for (const auto& page : chuzheng.Children()) page->Hide();
    chuzheng.Show();
    // Must follow the loop, which has hidden this page too, as it is a child of the panel.
    chuzhengMain.Show();
    UpdateChuzhengBtns();
    return true;
}

void DepartureMenu::UpdateChuzhengBtns() {
    const core::Userziyuan& player = *game_.state.userziyuan;
    const bool playsWarChess = game_.state.GetDaojuNumByName("战棋") >= 1;
    // At level 25 the garrison card is shown, while the two that need level 30 are not.
    gongdazhudibtn.SetShown(player.lv >= kGarrisonLevel);
    yanwuchangbtn.SetShown(player.lv >= kChallengeLevel);
    guoguanzhanjiangbtn.SetShown(player.lv >= kChallengeLevel);
    // Holding the item 战棋 opens this card and the next whatever the chapter. Without it, a player
    // in chapter 6 sees the shrine but not yet the ancient land.
    juexingbtn.SetShown(playsWarChess || player.GetZhangjieIndex() >= kShrineChapter);
    jianghunbtn.SetShown(playsWarChess || player.GetZhangjieIndex() >= kAncientLandChapter);
    UpdateDailyRewards();
}

void DepartureMenu::UpdateDailyRewards() {
    // The counts are read at the moment of the call, so this must run again after either of them
    // changes.
    jxmr.SetText(fmt::format("每日奖励:{}", game_.state.GetDaojuNumByName("觉醒每日")));
    jhmr.SetText(fmt::format("每日奖励:{}", game_.state.GetDaojuNumByName("将魂每日")));
}

void DepartureMenu::OpenXianshihuodong() {
    // Only the page is hidden. The panel around it stays shown, so the callback has nothing but
    // the page to bring back.
    chuzhengMain.Hide();
    game_.navigator.OpenXianshihuodong([this] { chuzhengMain.Show(); });
}

void DepartureMenu::Leave() {
    // Pages inside the panel keep their own state when it is hidden. The next Chuzheng clears
    // them.
    chuzheng.Hide();
    game_.screens.main.Show();
    game_.navigator.Shoucheng();
    game_.navigator.CheckHasZhuxianCanFight();
}

}  // namespace kw::campaigns
