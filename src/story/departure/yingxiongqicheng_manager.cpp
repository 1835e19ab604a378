/*
 * Builds and runs the page of a timed event in tiers. The constructor makes the widgets once; a
 * reply with a non-empty string then opens the page, and Init splits that string into the days
 * left, the bought flag and two treasure lists. UpdateShow redraws what depends on the chosen tier
 * from those lists and the shared achievements. It leaves its choice in currentIndex, so that a
 * later claim reply can redraw the same tier. Tiers count from 1, the lists from 0.
 */
#include "story/departure/yingxiongqicheng_manager.h"

#include "base/filtered.h"
#include "base/lookup.h"
#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/achieve.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "story/departure/departure_rules.h"
#include "story/departure/task_yingxiong_pref.h"
#include "story/guide/hero_banner.h"
#include "ui/widgets.h"

namespace kw::story {
namespace {

/// A chest beside a column for a title and a text.
ui::Row& AddCard(ui::Node& parent) {
    ui::Row& card = parent.Add<ui::Row>().Skin("skin/well").Padding(ui::theme::kWide, ui::theme::kTight).MinHeight(56);
    card.Add<ui::Sprite>("chest", "icon/chest").Size(40);
    card.Add<ui::Column>().Grow().Gap(0);
    return card;
}

// Relies on AddCard adding the column second: child 0 is the chest, child 1 the column that takes
// the line.
ui::Label& AddCardLine(ui::Row& card, std::string name, std::string_view text = "") {
    return card.Children().at(1)->Add<ui::Label>(std::move(name), text, ui::kCaption);
}

ui::Row& AddHeroCard(ui::Node& parent) {
    ui::Row& card = AddCard(parent);
    AddCardLine(card, "title", "英雄宝藏").Accent().Bold();
    return card;
}

}  // namespace

// The members are initialised in the order of the header, so a card has to be declared ahead of
// the lines that are added to it.
YingxiongqichengManager::YingxiongqichengManager(core::Game& game)
    : game_(game),
      yingxiongqicheng(game.screens.kwgame.Add<ui::Page>("yingxiongqicheng", "英雄宝藏", "CloseYingxiongqiCheng",
                                                         [this] { CloseYingxiongqiCheng(); })),
      summary_(AddHeroBanner(yingxiongqicheng, "关羽", "骑", "dusk").Gap(ui::theme::kGap)),
      bzlv(summary_.Add<ui::Label>("bzlv", ui::kStrong).Accent().OneLine()),
      jindu(summary_.Add<ui::ProgressBar>("jindu", ui::ProgressBar::Hue::Gold)),
      shengyutime(summary_.Add<ui::Label>("shengyutime", ui::kCaption).Muted()),
      tiers_(yingxiongqicheng.Body().Add<ui::Grid>("lvbtns", 4).Gap(ui::theme::kGap, 0)),
      taskgrid(yingxiongqicheng.Body().Add<ui::List<TaskYingxiongPref>>("taskgrid").WhenEmpty("暂无挑战")),
      growthCard_(AddCard(yingxiongqicheng.Body())),
      bzlv2(AddCardLine(growthCard_, "bzlv2").Accent().Bold()),
      chengzhangbaozang(AddCardLine(growthCard_, "chengzhangbaozang")),
      lingquorno(growthCard_.Add<ui::Label>("lingquorno", ui::kCaption).Muted()),
      heroCard_(AddHeroCard(yingxiongqicheng.Body())),
      yingxiongbaozang(AddCardLine(heroCard_, "yingxiongbaozang")),
      yingxiongbaozangjiesuo(heroCard_.Add<ui::Sprite>("yingxiongbaozangjiesuo", "icon/lock").Size(22)),
      openyingxiongbaozang(heroCard_.Add<ui::Button>("openyingxiongbaozang", "解锁").Main().Compact()),
      baozangyulan(
          yingxiongqicheng.Add<ui::Popup>("baozangyulan", "宝藏预览", "CloseYulan", [this] { baozangyulan.Hide(); })),
      previewLines_(baozangyulan.Body().Add<ui::Parchment>().Add<ui::Column>()),
      buy_(baozangyulan.Footer().Add<ui::Button>("BuyYingxiongbaozang", "解锁英雄宝藏").Main()) {
    BuildTiers();
    openyingxiongbaozang.OnTap([this] { OpenYulan(); });
    buy_.OnTap([this] { game_.channel.SetAction2000("buyyingxiongbaozang"); });

    game.channel.OnReply("openyingxiongqicheng", [this](const core::Reply& reply) {
        if (!reply.pstr.empty()) OpenYingxiongqiCheng(reply.pstr);
    });
    // The bought flag comes only with the opening reply, so the page is closed rather than
    // redrawn, and the lock and the button are set again at the next opening.
    game.channel.OnReply("buyyingxiongbaozang", [this](const core::Reply&) {
        baozangyulan.Hide();
        CloseYingxiongqiCheng();
    });
    // A claim that is answered after the page was closed needs no redraw, since each opening runs
    // UpdateShow itself.
    game.channel.OnReply("achieveget", [this](const core::Reply&) {
        if (yingxiongqicheng.IsShown()) UpdateShow(currentIndex);
    });
}

void YingxiongqichengManager::BuildTiers() {
    for (int tier = 1; tier <= kDepartureTiers; ++tier) {
        ui::Button& button = tiers_.Add<ui::Button>("YingxiongBtn", fmt::format("{}级", TierLevel(tier)));
        // The tier is captured by value because the loop variable is gone by the time of the tap.
        button.Compact().OnTap([this, tier] { OnClickTier(tier); });
        // Tier n stands at index n - 1; UpdateShow counts the tiers along this vector.
        lvbtns.push_back(&button);
    }
}

// Fields are parted by '|', and the two treasure lists again by '_'. For example, "5|0|a_b|c_d"
// means 5 days left, not bought, growth texts a and b and hero texts c and d for tiers 1 and 2.
void YingxiongqichengManager::OpenYingxiongqiCheng(std::string_view info) {
    const Fields fields(info, '|');
    Init(fields.Int(0), fields.Int(1), fields.View(2), fields.View(3));
    game_.screens.kwmain.Hide();
    yingxiongqicheng.Show();
}

void YingxiongqichengManager::CloseYingxiongqiCheng() {
    game_.screens.kwmain.Show();
    yingxiongqicheng.Hide();
}

void YingxiongqichengManager::Init(int day, int isyingxiong, std::string_view czbzinfo, std::string_view yxbzinfo) {
    shengyutime.SetText(fmt::format("剩余时间:{}天", day));
    // Any flag other than 1 counts as not bought and shows both the lock and the button to the
    // preview.
    yingxiongbaozangjiesuo.SetShown(isyingxiong != 1);
    openyingxiongbaozang.SetShown(isyingxiong != 1);
    czbzs = Split(czbzinfo, '_');
    yxbzs = Split(yxbzinfo, '_');
    // Has to come after both splits, because it reads the lists. Each opening starts at tier 1.
    UpdateShow(1);
}

void YingxiongqichengManager::OnClickTier(int tier) {
    // Tests the level at the moment of the tap; a tier that is not open gives a tip and leaves the
    // shown tier as it is.
    if (!IsTierOpen(tier, game_.state.userziyuan->lv))
        return game_.tips.Add(fmt::format("达到{}级解锁", TierLevel(tier)));
    UpdateShow(tier);
    taskgrid.ScrollToStart();
}

void YingxiongqichengManager::UpdateShow(int ci) {
    currentIndex = ci;
    // The tier is raised inside the style comparison, so the lock must be set before the style.
    // With ci = 3, only the third button gets the Reward style.
    for (int tier = 1; ui::Button * button : lvbtns) {
        button->SetLocked(!IsTierOpen(tier, game_.state.userziyuan->lv));
        button->SetStyle(tier++ == ci ? ui::Button::Style::Reward : ui::Button::Style::Plain);
    }
    // Claimed achievements count as finished too, so the bar does not fall back when a reward is
    // taken: of 5 tasks, 1 claimed and 2 claimable give 3 of 5.
    const auto tasks = Filtered(game_.state.achieves, [ci](const auto& task) { return IsInTier(task->id, ci); });
    const auto finished =
        std::ranges::count_if(tasks, [](const auto& task) { return task->IsClaimable() || task->IsClaimed(); });
    taskgrid.Show(tasks, game_);
    jindu.SetProgress(finished, std::ssize(tasks));
    bzlv.SetText(fmt::format("lv.{}挑战完成进度", TierLevel(ci)));
    bzlv2.SetText(fmt::format("lv.{}成长宝藏", TierLevel(ci)));
    lingquorno.SetText(finished < std::ssize(tasks) ? "未领取" : "已领取");
    chengzhangbaozang.SetText(ElementOr(czbzs, ci - 1));
    yingxiongbaozang.SetText(ElementOr(yxbzs, ci - 1));
}

// The lines are built anew each time because yxbzs is replaced by each opening reply. Without the
// clearing, the lines of earlier openings would stay above the new ones.
void YingxiongqichengManager::OpenYulan() {
    previewLines_.DestroyChildren();
    for (int tier = 1; tier <= kDepartureTiers; ++tier) {
        ui::Row& line = previewLines_.Add<ui::Row>();
        line.Add<ui::Label>("level", fmt::format("{}级", TierLevel(tier))).Accent().Bold().Width(48);
        line.Add<ui::Label>("treasure", ElementOr(yxbzs, tier - 1)).Grow();
    }
    baozangyulan.Show();
}

}  // namespace kw::story
