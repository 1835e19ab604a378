/*
 * Runs the hero-story page: the list of volumes, the chapters of the chosen one, the popup of star
 * rewards and the chapter detail. The server's reply is stored in the shared HeroStories before
 * anything is drawn from it. Tapping an open volume makes it currentpian and fills the chapter
 * list, and tapping a chapter there passes its id to detail_. Both lists share one page, and
 * zhanqiyxzzhangInter being switched on means that the chapters are showing. The two difficulties
 * are separate volumes, so changing difficulty opens another volume.
 */
#include "maps/warchess/chapters/hero_story_panel.h"

#include "base/lookup.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/wujiang_ui_pref.h"
#include "maps/warchess/chapters/chapter_rows.h"
#include "maps/warchess/chapters/chapter_rules.h"
#include "maps/warchess/chapters/hero_story.h"
#include "maps/warchess/chapters/reward_rows.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

constexpr int kOpensAfterChapter = 8;
constexpr std::size_t kVolumesOfFirstStory = 16;
constexpr Colour kHardGlow{1, 0.55f, 0.5f};

/// The chapters of the first volume that wait for the main line.
struct Gate {
    int chapter, mainLineCleared;
    std::string_view tip;
};
// Chapter 3 needs nine main-line chapters cleared and chapter 4 needs ten.
constexpr Gate kGates[] = {{3, 9, "需要先通关主线第九章"}, {4, 10, "需要先通关主线第十章"}};

ui::Label& AddStarTotal(ui::Row& row) {
    row.Add<ui::Sprite>("star", "icon/star").Size(20);
    return row.Add<ui::Label>("zhanginterstarnum", ui::kStrong);
}

}  // namespace

// Members are initialised in the order of their declaration, so each parent must be declared
// before the widgets added to it, and zhanqiyxzInter before detail_, which takes it. The callbacks
// capture this, so the panel must stay at one address for as long as they can be called.
HeroStoryPanel::HeroStoryPanel(core::Game& game, HeroStories& stories)
    : zhanqiyxzInter(game.screens.kwmain.Add<ui::Page>("zhanqiyxzInter", "英雄传", "YXZBack", [this] { YXZBack(); })),
      zhanqiyxzpianInter(zhanqiyxzInter.Body().Add<ui::Column>("zhanqiyxzpianInter").Grow()),
      zhanqiyxzpianrid(zhanqiyxzpianInter.Add<ui::List<ZhanqiYXZPianPref>>("zhanqiyxzpianrid").WhenEmpty("敬请期待")),
      game_(game),
      stories_(stories),
      zhanqiyxzzhangInter(zhanqiyxzInter.Body().Add<ui::Column>("zhanqiyxzzhangInter").Grow().Hidden()),
      scenery_(zhanqiyxzInter.Top().Add<ui::Sprite>("scenery").Size(ui::kScreen.width, 200).Hidden()),
      yxzhardbg(scenery_.Add<ui::Sprite>("yxzhardbg", ui::picture::Stage("night")).Fill().Tinted(kHardGlow)),
      heading_(scenery_.Add<ui::Plate>().Fretted()),
      zhanginterpiannum(heading_.Add<ui::Label>("zhanginterpiannum").Muted().Centred()),
      zhanginterpianname(heading_.Add<ui::Label>("zhanginterpianname", ui::kTitle).Accent().Centred().OneLine()),
      tally_(heading_.Add<ui::Row>().Justify(ui::Align::Centre)),
      zhanginterstarnum(AddStarTotal(tally_)),
      normalorhard(tally_.Add<ui::Label>("normalorhard")),
      controls_(zhanqiyxzzhangInter.Add<ui::Row>()),
      difficulty_(controls_.Add<ui::Tabs>("difficulty", ui::Toggle::Style::Chip).Grow()),
      rewards_(controls_.Add<ui::Button>("OnClickJiangliYulan", "星级奖励", [this] { OnClickJiangliYulan(); })),
      pianjianglitanhao(rewards_.Add<ui::Badge>("pianjianglitanhao")),
      zhanqiyxzzhangrid(zhanqiyxzzhangInter.Add<ui::List<ZhanqiYXZZhangPref>>("zhanqiyxzzhangrid")),
      zhanqiyxzpianjlyulanInter(zhanqiyxzInter.Add<ui::Popup>("zhanqiyxzpianjlyulanInter", "星级奖励", "CloseJLYL",
                                                              [this] { zhanqiyxzpianjlyulanInter.Hide(); })),
      yxzpianbunos(zhanqiyxzpianjlyulanInter.Wide().Body().Add<ui::Group<ZhanqiYXZPianBunospref>>("yxzpianbunos")),
      detail_(game, stories, zhanqiyxzInter) {
    BuildStoryTabs();
    BuildVolumeHeader();
    zhanqiyxzpianrid.OnPick([this](ZhanqiYXZPianPref& row) { OnClickVolume(row); });
    zhanqiyxzzhangrid.OnPick([this](ZhanqiYXZZhangPref& row) { OnClickChapter(row); });
    // The reward rows are made once and refilled on each opening. The tier is captured by value,
    // since the loop variable is gone by the time of a tap.
    for (int tier = 1; tier <= kRewardTiers; ++tier) yxzpianbunos.Append([this, tier] { ClaimTier(tier); });

    game.channel.OnReply("openyingxiongzhuan", [this](const core::Reply& reply) { OpenYXZAction(reply.pstr); });
    game.channel.OnReply("getzhanqiyxzpianbunos", [this](const core::Reply& reply) {
        // A reply without volumes is dropped, so it can't wipe the stored ones.
        if (!reply.pstr.empty()) TierClaimed(reply.pstr, reply.pstr2);
    });
}

void HeroStoryPanel::BuildStoryTabs() {
    ui::Tabs& tabs = zhanqiyxzInter.TabBar();
    tabs.AddTab("CaocaoZhuan", "曹操传", [this] { ShowVolumes(); });
    tabs.AddTab("OnClickLiubeiZhuan", "刘备传", [this] { OnClickLaterStory("需通关曹操传后可开启"); });
    tabs.AddTab("OnClickKongmingZhuan", "孔明传", [this] { OnClickLaterStory("需通关刘备传后可开启"); });
}

void HeroStoryPanel::BuildVolumeHeader() {
    scenery_.Add<core::WujiangUIPref>("hero", 1.1f).StandAt({100, 190}).Init(core::Wujiang::Figure("曹操"), "onlyidle");
    heading_.Width(180).Padding(16).Gap(ui::theme::kTight).At(ui::Anchor::Right, -ui::theme::kMargin);
    difficulty_.AddTab("OnClickYXZNormal", "普通", [this] { OnClickYXZNormal(); });
    difficulty_.AddTab("OnClickYXZHard", "困难", [this] { OnClickYXZHard(); });
    rewards_.Compact().Icon("icon/chest").Width(130);
}

void HeroStoryPanel::OnClickLaterStory(std::string_view condition) {
    // The later stories have no list here, so the selection goes back to the first tab.
    zhanqiyxzInter.TabBar().Select(0);
    // The count takes in the hard volumes too. With 16 or fewer the condition is shown; from 17 on
    // it is not.
    if (stories_.zhanqiyxzpians.size() <= kVolumesOfFirstStory) game_.tips.Add(condition);
}

void HeroStoryPanel::OpenZhanqiYXZ() {
    if (game_.state.GetDaojuNumByName(kMainLineProgress) < kOpensAfterChapter) {
        return game_.tips.Add("需要通关主线第八章才可解锁");
    }
    game_.state.zhanqitype = "yxz";
    game_.channel.SetAction2000("openyingxiongzhuan");
}

void HeroStoryPanel::YXZBack() {
    // Goes back one level at a time: from the chapters to the volumes, and only from there out of
    // the page.
    if (zhanqiyxzzhangInter.IsSwitchedOn()) return ShowVolumes();
    stories_.currentzhang = nullptr;  // Or a main-line board would show its achievements.
    game_.screens.main.Show();
    zhanqiyxzInter.Hide();
    // This comes after the hub is shown, because the main-line panel may answer by hiding the hub
    // again and opening its own page.
    game_.navigator.CheckHasZhuxianCanFight();
}

void HeroStoryPanel::OpenYXZAction(std::string_view info) {
    stories_.UpdateZhanqipian(info);
    game_.screens.main.Hide();
    zhanqiyxzInter.Show();
    ShowVolumes();
}

void HeroStoryPanel::ShowVolumes() {
    zhanqiyxzpianrid.Clear();
    for (const auto& volume : stories_.zhanqiyxzpians) {
        // Hard volumes get no row of their own; they are reached through the difficulty tabs.
        if (!volume->IsHard()) zhanqiyxzpianrid.Append().UpdateShow(volume);
    }
    zhanqiyxzpianInter.Show();
    zhanqiyxzzhangInter.Hide();
    scenery_.Hide();
    detail_.CloseZhanqiYxzZhangdesc();
}

void HeroStoryPanel::JumpTo(int volume, int chapter) {
    // Volume 203 gives 203 % 200 - 1 = 2, the third row. This relies on the normal volumes being
    // listed in the order of their ids, from 1 without gaps.
    if (auto* row = ElementOr(zhanqiyxzpianrid.Rows(), volume % kHardVolumeBase - 1)) OnClickVolume(*row);
    // A locked volume only raises a tip and leaves the chapters hidden, so there is nothing more
    // to tap.
    if (!zhanqiyxzzhangInter.IsSwitchedOn()) return;
    if (volume > kHardVolumeBase) OnClickYXZHard();
    if (auto* row = ElementOr(zhanqiyxzzhangrid.Rows(), chapter - 1)) OnClickChapter(*row);
}

void HeroStoryPanel::UpdateYXZAction() {
    // ShowVolumes hides the chapters and closes the detail, so it must run before the two calls
    // that bring them up to date. Without a current volume the list of volumes stays.
    ShowVolumes();
    OpenYXZPian(stories_.currentpian);
    detail_.UpdateZhanqiYXZDesc();
}

void HeroStoryPanel::OnClickVolume(const ZhanqiYXZPianPref& row) {
    // For a locked volume, the description of its "开启" counter serves as the tip.
    row.pian->IsOpen() ? OpenYXZPian(row.pian) : game_.tips.OpenBigTip(row.pian->GetJiluDesc("开启"));
}

void HeroStoryPanel::OpenYXZPian(std::shared_ptr<ZhanqiYXZPian> volume) {
    if (!volume) return;
    const bool hard = volume->IsHard();
    // The flag doubles as the tab index: false is 0, the normal tab, and true is 1, the hard one,
    // in the order in which BuildVolumeHeader adds them.
    difficulty_.Select(hard);
    normalorhard.SetText(hard ? "困难" : "普通");
    normalorhard.SetColour(hard ? ui::theme::kBad : ui::theme::kMuted);
    // Hidden for every volume at first; OnClickYXZHard shows it again after this call returns.
    yxzhardbg.Hide();
    stories_.currentpian = std::move(volume);
    OpenYxzPian();
}

void HeroStoryPanel::OpenYxzPian() {
    const auto& volume = stories_.currentpian;
    scenery_.SetPicture(ui::picture::Stage(volume->name));
    zhanginterpianname.SetText(volume->name);
    zhanginterpiannum.SetText(fmt::format("第{}章", ShuziChange(volume->Number())));
    zhanginterstarnum.SetText(volume->StarTotal());
    pianjianglitanhao.SetShown(volume->HasUnclaimedTier());

    zhanqiyxzzhangrid.Clear();
    for (const auto& chapter : volume->zhangs) zhanqiyxzzhangrid.Append().UpdateShow(chapter, volume->id);
    zhanqiyxzpianInter.Hide();
    zhanqiyxzzhangInter.Show();
    scenery_.Show();
}

void HeroStoryPanel::OnClickYXZNormal() {
    if (stories_.currentpian) OpenYXZPian(stories_.GetZhanqiYXZPian(stories_.currentpian->Number()));
}

void HeroStoryPanel::OnClickYXZHard() {
    if (!stories_.currentpian) return;
    // Sets the tab to the difficulty that is really open before any check can refuse. OpenYXZPian
    // moves it on only if the hard volume opens.
    difficulty_.Select(stories_.currentpian->IsHard());
    const auto normal = stories_.GetZhanqiYXZPian(stories_.currentpian->Number());
    if (!normal) return;
    // Hard mode asks for three stars fewer than the normal volume's maximum: with five chapters,
    // 15 - 3 = 12.
    if (!normal->IsOpenHard())
        return game_.tips.Add(fmt::format("普通难度达到{}星后可开启困难难度", normal->StarsForHard()));
    OpenYXZPian(stories_.GetZhanqiYXZPian(normal->id + kHardVolumeBase));
    // OpenYXZPian ignores a null volume and leaves currentpian as it was, so the glow depends on
    // what is open now, not on what was asked for.
    yxzhardbg.SetShown(stories_.currentpian->IsHard());
}

void HeroStoryPanel::OnClickChapter(const ZhanqiYXZZhangPref& row) {
    // The gates hold for the normal first volume only, as its hard version has the id 201. They
    // are checked before the lock, so their tip appears even when the chapter is also locked.
    const Gate* gate = row.pianid == 1 ? FindRow(kGates, &Gate::chapter, row.zhang->id) : nullptr;
    if (gate && game_.state.GetDaojuNumByName(kMainLineProgress) < gate->mainLineCleared)
        return game_.tips.Add(gate->tip);
    if (!row.IsLocked()) detail_.OpenZhanqiYXZZhangDesc(row.zhang->id);
}

void HeroStoryPanel::OnClickJiangliYulan() {
    if (!stories_.currentpian) return;
    const ZhanqiYXZPian& volume = *stories_.currentpian;
    const std::vector<std::string> tiers = Split(volume.bunosinfo, '.');
    for (int tier = 1; ZhanqiYXZPianBunospref * row : yxzpianbunos.Rows()) {
        const int needed = volume.StarsForTier(tier);
        // Tiers count from 1 but the split text from 0, so tier 2 reads element 1. A tier counts
        // as claimed only when its counter is exactly 1.
        row->UpdateShow(ElementOr(tiers, tier - 1), needed, volume.StarTotal() >= needed,
                        volume.TierCounter(tier) == 1);
        ++tier;
    }
    zhanqiyxzpianjlyulanInter.Show();
}

void HeroStoryPanel::ClaimTier(int tier) {
    if (!stories_.currentpian) return;
    if (stories_.currentpian->TierCounter(tier) == 1) return game_.tips.Add("已领取过");
    // Sends the volume's id and the tier, such as "203,2". Nothing is marked as claimed here; that
    // waits for the reply, which TierClaimed handles.
    game_.channel.SetAction2000("getzhanqiyxzpianbunos", fmt::format("{},{}", stories_.currentpian->id, tier));
}

void HeroStoryPanel::TierClaimed(std::string_view volumes, std::string_view tip) {
    // The records are replaced first, so that the popup is redrawn from the new counters of the
    // volume found again.
    stories_.UpdateZhanqipian(volumes);
    OnClickJiangliYulan();
    game_.tips.Add(tip);
    pianjianglitanhao.Hide();
}

}  // namespace kw::maps
