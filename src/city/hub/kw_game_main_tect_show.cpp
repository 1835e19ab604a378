/*
 * Creates the hub's buttons, plaques and banner inside the places it is handed, and shows, hides
 * or locks them by the player's progress. Small helpers turn a place number or a hall into
 * coordinates, and the constructor uses them to fill the side grids, the wall, the yard and the
 * dock. UpdateShowJiesuoBtn applies the unlock rules and may run at every refresh, while
 * ShowEntryButtons settles the few buttons decided on entry. Whether the banner is hidden is
 * remembered in a device key.
 */
#include "city/hub/kw_game_main_tect_show.h"

#include "base/text.h"
#include "city/hub/effects.h"
#include "city/hub/unlocks.h"
#include "core/shell/game.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "platform/device.h"
#include "ui/art/pictures.h"

namespace kw::city {
namespace {

using ui::Anchor;

// An empty value stands for a shown banner, and anything else for a hidden one.
constexpr std::string_view kBannerKey = "zxtasktipopen";

// Measures of the drawn city.
constexpr float kSideWidth = 104, kSideTop = 34, kSideInset = 4;
constexpr float kMiddle = ui::kScreen.width / 2, kWallY = 262, kWallPitch = 78;
constexpr ui::Point kHallToPlaque{69, -28};
constexpr float kBannerWidth = 333;
constexpr float kDockPitch = 70, kDockGap = 20, kDockY = 52;

ui::RoundButton& AddRound(ui::Node& parent, std::string name, std::string_view glyph, std::string_view caption) {
    return parent.Add<ui::RoundButton>(std::move(name), glyph).Captioned(caption);
}

// The inset changes sign with the corner so that both grids move inward: 4 from the left edge, or
// -4 from the right one.
ui::Node& AddSide(ui::Node& parent, std::string name, Anchor corner) {
    const float inset = corner == Anchor::TopLeft ? kSideInset : -kSideInset;
    return parent.Add<ui::Grid>(std::move(name), 2).Gap(0, 3).Width(kSideWidth).At(corner, inset, kSideTop);
}

// The nested grid lets its two buttons be shown and hidden as one. It is docked below the two rows
// that the side's other four buttons fill.
ui::Node& AddThirdLine(ui::Node& side, std::string name) {
    constexpr float kLineHeight = 64;
    return side.Add<ui::Grid>(std::move(name), 2).Gap(0).Dock(Anchor::Bottom, kLineHeight);
}

/// Place 0 is the gate; the others count outward from it.
Plaque& AddOnWall(ui::Node& scene, std::string name, std::string_view caption, int place) {
    const auto form = place == 0 ? Plaque::Form::Gate : Plaque::Form::Level;
    // Place -2 is centred 156 left of the middle and place 1 is 78 right of it, both at y 262. The
    // gate stands in the middle at y 252.
    const ui::Point centre{kMiddle + kWallPitch * static_cast<float>(place), place == 0 ? kWallY - 10 : kWallY};
    return scene.Add<Plaque>(std::move(name), caption, form).PlaceAt(centre);
}

Plaque& AddAtHall(ui::Node& scene, std::string name, std::string_view caption, int hall) {
    const ui::Point door = ui::picture::kCityHalls[hall];
    // The horizontal offset is mirrored so that a plaque always stands on the inner side of its
    // hall: 69 to the right of a door in the left half, 69 to the left of one in the right half. A
    // door exactly in the middle counts as right. The hall number indexes the table unchecked, so
    // it must be a valid entry.
    const ui::Point centre = door + ui::Point{door.x < kMiddle ? kHallToPlaque.x : -kHallToPlaque.x, kHallToPlaque.y};
    return scene.Add<Plaque>(std::move(name), caption, Plaque::Form::Upright).PlaceAt(centre);
}

/// Each keeps its place while others are hidden. Place 0 is the middle.
ui::RoundButton& AddInDock(ui::Node& dock, std::string name, std::string_view glyph, std::string_view caption,
                           int place) {
    // The extra gap leaves room for chuzhengbtn in the centre. Places -1 and 1 end up 90 from the
    // middle, and -2 and 2 end up 160 from it.
    const float x = kDockPitch * static_cast<float>(place) + (place < 0 ? -kDockGap : kDockGap);
    return AddRound(dock, std::move(name), glyph, caption).Diameter(54).PlaceAt({kMiddle + x, kDockY});
}

ui::Pressable& AddBanner(ui::Node& scene) {
    ui::Pressable& banner = scene.Add<ui::Pressable>("zxtasktip").AsRow().Skin("skin/parchment").OnParchment();
    banner.Size(kBannerWidth, ui::theme::kTapSize).Padding(ui::theme::kWide, 0);
    ui::Stack& seal = banner.Add<ui::Stack>().Size(42, 24).Background(ui::theme::kVermilion);
    seal.Add<ui::Label>("kind", "主线", ui::kCaption).Ink(ui::theme::kText).OneLine();
    return banner.At(Anchor::BottomLeft, ui::theme::kMargin, -6);
}

}  // namespace

// Initialisation follows the declaration order in the class, which must keep parents ahead of
// children: ciyaobtns before its two sides, ciyaobtns3 before ciyaobtn, and the plaques before the
// lockers and the finger placed on them. Buttons are also added to their grids in this order, so
// moving a field can move its button on screen.
KWGameMainTectShow::KWGameMainTectShow(const HubPlaces& places, core::Game& game)
    : zhuyaobtns(places.dock.Add<ui::Panel>("zhuyaobtns")),
      ciyaobtns(places.scene.Add<ui::Panel>("ciyaobtns")),
      ciyaobtns2(AddSide(ciyaobtns, "ciyaobtns2", Anchor::TopLeft)),
      ciyaobtns3(AddSide(ciyaobtns, "ciyaobtns3", Anchor::TopRight)),
      ciyaobtn(AddThirdLine(ciyaobtns3, "ciyaobtn")),
      mail(places.corner.Add<ui::RoundButton>("Mail", "邮")),
      settings(places.corner.Add<ui::RoundButton>("OpenShezhi", "设")),
      zhanqiyxqc(AddRound(ciyaobtns2, "zhanqiyxqc", "启", "英雄启程").Jade()),
      yingxiongqichengbtn(AddRound(ciyaobtns2, "yingxiongqichengbtn", "宝", "英雄宝藏").Jade().Hidden()),
      friends(AddRound(ciyaobtns2, "OpenFriend", "友", "好友").Jade()),
      gallery(AddRound(ciyaobtns2, "GetWujiangTujian", "鉴", "图鉴").Jade()),
      storyHub(AddRound(ciyaobtns2, "OpenKWzhujiemian", "游", "游历").Jade()),
      forge(AddRound(ciyaobtns2, "OpenDuanzao", "锻", "锻造").Jade()),
      events(AddRound(ciyaobtns3, "Huodong", "活", "活动").Red()),
      rankings(AddRound(ciyaobtns3, "Paihang", "榜", "排行").Red()),
      arena(AddRound(ciyaobtns3, "OnClickJingji", "竞", "竞技").Red()),
      team(AddRound(ciyaobtns3, "Team", "队", "组队").Red()),
      rollCall(AddRound(ciyaobtn, "Dianjiang", "点", "点将").Red()),
      dispatch(AddRound(ciyaobtn, "Weipai", "派", "委派").Red()),
      zhanyibtn(AddOnWall(places.scene, "zhanyibtn", "战役", -2)),
      heroStories(AddOnWall(places.scene, "OpenZhanqiYXZ", "英雄传", -1)),
      mainLine(AddOnWall(places.scene, "OpenZhanqiZhuxian", "主线", 0)),
      trials(AddOnWall(places.scene, "Chuzheng", "历练", 1)),
      garrison(AddOnWall(places.scene, "GongdaZhudi", "驻地", 2)),
      zhaomubtn(AddAtHall(places.scene, "zhaomubtn", "招募", 0)),
      shopbtn(AddAtHall(places.scene, "shopbtn", "商店", 1)),
      lianbingbtn(AddAtHall(places.scene, "lianbingbtn", "练兵", 2)),
      alliance(AddAtHall(places.scene, "Lianmeng", "联盟", 3)),
      guanlibtn(AddRound(places.scene, "guanlibtn", "管", "管理").At(Anchor::Top, -68, kSideTop).Hidden()),
      chat(AddRound(ciyaobtns, "OpenChat", "聊", "聊天").At(Anchor::Top, 68, kSideTop)),
      zxtasktip(AddBanner(places.scene)),
      bonuses(places.economy.Add<ui::Button>("OnClickJiachengyilan", "加成").Compact()),
      caijibtn(places.economy.Add<ui::Button>("caijibtn", "采集").Compact().Hidden()),
      wujiangbtn(AddInDock(zhuyaobtns, "wujiangbtn", "将", "武将", -2)),
      daojubtn(AddInDock(zhuyaobtns, "daojubtn", "囊", "背包", -1)),
      chuzhengbtn(zhuyaobtns.Add<ui::RoundButton>("chuzhengbtn", "出征").Grand().At(Anchor::Centre)),
      tianfubtn(AddInDock(zhuyaobtns, "tianfubtn", "赋", "天赋", 1)),
      tasks(AddInDock(zhuyaobtns, "Task", "令", "任务", 2)),
      game_(game),
      nextChapter_(zxtasktip.Add<ui::Label>("nextChapter").OneLine().Grow()),
      firstSteps_(mainLine.Add<ShanguangBtnManager>().At(Anchor::Top).Hidden()),
      yxzlocker(AddLocker(heroStories, "yxzlocker", unlock::kHeroStories)),
      zhudilocker(AddLocker(garrison, "zhudilocker", unlock::kGarrison)),
      lilianlocker(AddLocker(trials, "lilianlocker", unlock::kTrials)),
      lianmenglocker(AddLocker(alliance, "lianmenglocker", unlock::kAlliance)) {
    // Added last to end the row, after the seal from AddBanner and the chapter text, which grows
    // to fill the space between.
    zxtasktip.Add<ui::Label>("go", "前往 ›", ui::kCaption).Accent().OneLine();
    places.scene.Add<ui::RoundButton>("HiddenOrShowZxtasktip", "icon/flag", [this] { HiddenOrShowZxtasktip(); })
        .At(Anchor::BottomRight, -ui::theme::kGap, -6);
}

ui::Node& KWGameMainTectShow::AddLocker(Plaque& plaque, std::string name, const Unlock& rule) {
    // A rule whose chapters are kNever is explained by its level, any other by its chapter. The
    // text is built once and copied into the tap action, so the action does not depend on the rule
    // afterwards.
    const std::string reason = rule.chapters == Unlock::kNever ? fmt::format("达到{}级后解锁", rule.level)
                                                               : fmt::format("通关主线第{}章后解锁", rule.chapters);
    return plaque.AddLocker(std::move(name), [this, reason] { game_.tips.Add(reason); });
}

// Two kinds of gating meet here. The first group disappears altogether until its rule is met,
// whereas the four plaques with lockers stay visible under a cover that explains what is needed.
void KWGameMainTectShow::UpdateShowJiesuoBtn() {
    const core::KWManager& state = game_.state;
    wujiangbtn.SetShown(unlock::kGenerals.IsMet(state));
    zhaomubtn.SetShown(unlock::kRecruiting.IsMet(state));
    ciyaobtn.SetShown(unlock::kSecondary.IsMet(state));
    // Any count from 1 up keeps this button, while yingxiongqichengbtn needs exactly 1. With a
    // count of 2 and the rule met, only this one is shown after the next entry.
    zhanqiyxqc.SetShown(unlock::kGuideTasks.IsMet(state) && state.GetDaojuNumByName("英雄启程") >= 1);
    shopbtn.SetShown(unlock::kShop.IsMet(state));
    tianfubtn.SetShown(unlock::kTalents.IsMet(state));
    lianbingbtn.SetShown(unlock::kDrillHall.IsMet(state));

    // The sense is reversed from here on: a locker is shown while its rule is not met.
    yxzlocker.SetShown(!unlock::kHeroStories.IsMet(state));
    zhudilocker.SetShown(!unlock::kGarrison.IsMet(state));
    lilianlocker.SetShown(!unlock::kTrials.IsMet(state));
    lianmenglocker.SetShown(!unlock::kAlliance.IsMet(state));

    // The finger on the main line uses the same rule as wujiangbtn, so it goes away in the update
    // that brings that button in.
    firstSteps_.SetShown(!unlock::kGenerals.IsMet(state));
    const int cleared = state.GetDaojuNumByName("战棋主线进度");
    // With 3 chapters cleared the banner reads "已通关3章，继续征战"; at zero it invites the player to the
    // first chapter.
    nextChapter_.SetText(cleared > 0 ? fmt::format("已通关{}章，继续征战", cleared) : "踏上征途，通关第一章");
}

void KWGameMainTectShow::ShowEntryButtons() {
    // guanlibtn starts hidden and is only switched on here, whereas the two below follow their
    // conditions both ways.
    if (game_.state.GetDaojuNumByName("管理员") == 1) guanlibtn.Show();
    yingxiongqichengbtn.SetShown(game_.state.GetDaojuNumByName("英雄启程") == 1);
    caijibtn.SetShown(unlock::kGathering.IsMet(game_.state));
}

// The stored key decides, not the banner's present visibility. If the key is empty, a tap stores
// "hidden" and hides the banner; the next tap empties the key and shows it again.
void KWGameMainTectShow::HiddenOrShowZxtasktip() {
    const bool hide = game_.device.keys.GetString(kBannerKey).empty();
    game_.device.keys.SetString(kBannerKey, hide ? "hidden" : "");
    zxtasktip.SetShown(!hide);
}

}  // namespace kw::city
