/*
 * Runs the guide page with its tabs of chains, the tasks of one chain and the claims. A request
 * goes out first, and its reply opens the page: Init sets the tab and the badges, then UpdateShow
 * fills in one chain. UpdateShow leaves its choice in currenttaskchain and currenttask, on which
 * the claims, the jumps and the marked button rely. A successful claim opens the page again on the
 * same chain, so that all of it is redrawn from the shared state.
 */
#include "story/guide/yindao_task_manager.h"

#include "base/filtered.h"
#include "base/lookup.h"
#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/yindao_task_chain.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/shell/tutorial_port.h"
#include "core/state/kw_manager.h"
#include "story/guide/bonus_view.h"
#include "story/guide/guide_jumps.h"
#include "story/guide/guide_rows.h"
#include "story/guide/guide_rules.h"
#include "story/guide/hero_banner.h"
#include "ui/widgets.h"

namespace kw::story {
namespace {

constexpr int kGrowthTab = 0;
constexpr int kTenDraws = 10;
constexpr std::string_view kClaimTask = "getyindaotaskbonus", kClaimChain = "getyindaochainbonus";

ui::Label& AddDaysLeft(ui::Node& plate) {
    plate.Add<ui::Divider>();
    ui::Row& line = plate.Add<ui::Row>();
    line.Add<ui::Label>("caption", "剩余时间", ui::kCaption).Muted();
    return line.Add<ui::Label>("shengyuday", ui::kCaption).Accent().OneLine();
}

}  // namespace

// Parts are added to the page or to widgets built before them, so the page must be declared ahead
// of its parts and each parent ahead of its children.
YindaoTaskManager::YindaoTaskManager(core::Game& game, GuideJumps& jumps)
    : yindaotaskInter(game.screens.pages.Add<ui::Page>("yindaotaskInter", "英雄启程", "CloseYindaoTask",
                                                       [this] { CloseYindaoTask(); })),
      game_(game),
      jumps_(jumps),
      details_(AddHeroBanner(yindaotaskInter, "赵云", "枪", "dawn")),
      descname(details_.Add<ui::Label>("descname", ui::kStrong).Accent().OneLine()),
      desclabel(details_.Add<ui::Label>("desclabel", ui::kCaption).MinHeight(40)),
      shengyuday(AddDaysLeft(details_)),
      chaingrid(yindaotaskInter.Body().Add<ui::Group<YindaoTypeClick>>("chaingrid", 4)),
      progress_(yindaotaskInter.Body().Add<ui::Row>().Skin("skin/well").Padding(ui::theme::kWide, ui::theme::kGap)),
      bonusColumn_(progress_.Add<ui::Column>().Grow().Gap(ui::theme::kTight)),
      chainBonus_(bonusColumn_.Add<BonusView>("chainbonusname", "chainbonusnum", game.state.effects, 36)),
      jindu(bonusColumn_.Add<ui::ProgressBar>("jindu", ui::ProgressBar::Hue::Gold)),
      chainbonusbtn(progress_.Add<ui::Button>("chainbonusbtn", "领取", [this] { Claim(kClaimChain); }).Width(96)),
      taskgrid(yindaotaskInter.Body().Add<ui::List<YindaoTaskPref>>("taskgrid").WhenEmpty("暂无任务")),
      treasure_(game, yindaotaskInter) {
    BuildTabs();
    // Comes after the parts that BonusView adds for itself, so it needs order 0 to stand in front
    // of them.
    chainBonus_.Add<ui::Label>("caption", "全部完成可得", ui::kCaption).Muted().OneLine().SetOrder(0);
    jindu.Caption().Rename("jindunum");
    chaingrid.OnPick([this](YindaoTypeClick& button) { OnClick(button); });

    game.navigator.OnClickYindaoTask.Connect([this] { OnClickYindaoTask(); });
    game.channel.OnReply("openyindaotask", [this](const core::Reply& reply) {
        if (reply.actionstatus != 1) return;
        OpenYindaoTask("初级");
        // The days come only with this reply; the reopening after a claim leaves the label as it
        // is.
        shengyuday.SetText(reply.pstr + "天");
    });
    game.channel.OnReply({kClaimTask, kClaimChain}, [this](const core::Reply& reply) { OnClaimed(reply); });
}

// Both tabs share one action, because UpdateChain asks the tab bar which of them is selected.
void YindaoTaskManager::BuildTabs() {
    ui::Tabs& tabs = yindaotaskInter.TabBar();
    tabs.AddTab("OnClickChengzhang", "成长", [this] { UpdateChain(); });
    tiaozhantanhao =
        &tabs.AddTab("OnClickTiaozhan", "挑战", [this] { UpdateChain(); }).Add<ui::Badge>("tiaozhantanhao");
}

void YindaoTaskManager::OnClickYindaoTask() { game_.channel.SetAction2000("openyindaotask"); }

void YindaoTaskManager::OpenYindaoTask(std::string_view cname) {
    game_.screens.kwgame.Hide();
    yindaotaskInter.Show();
    // The chain buttons must be in place before UpdateShow, which marks the one that belongs to
    // the chain.
    Init();
    UpdateShow(cname);
}

void YindaoTaskManager::CloseYindaoTask() {
    game_.screens.kwgame.Show();
    yindaotaskInter.Hide();
}

void YindaoTaskManager::Init() {
    yindaotaskInter.TabBar().Select(kGrowthTab);
    UpdateChain();
    tiaozhantanhao->SetShown(HasChallengeBadge(game_.state));
    treasure_.CheckBadge();
}

// Changes only the buttons; the tasks of the chain chosen before stay on show. The buttons may now
// stand for other chains, so the mark is set again.
void YindaoTaskManager::UpdateChain() {
    const bool growth = yindaotaskInter.TabBar().Selected() == kGrowthTab;
    chaingrid.Show(
        Filtered(game_.state.yindaotaskchains, [growth](const auto& chain) { return chain->IsGrowth() == growth; }));
    MarkShownChain();
}

void YindaoTaskManager::OnClick(const YindaoTypeClick& button) {
    IsLocked(*button.chain) ? game_.tips.Add("未解锁") : UpdateShow(button.chain->chainname);
}

void YindaoTaskManager::MarkShownChain() {
    for (YindaoTypeClick* button : chaingrid.Rows()) {
        // Compares names, so the mark still holds when the chain's record has been replaced by
        // another object.
        const bool shown = currenttaskchain && currenttaskchain->chainname == button->chain->chainname;
        button->SetStyle(shown ? ui::Button::Style::Reward : ui::Button::Style::Plain);
    }
}

void YindaoTaskManager::UpdateShow(std::string_view cname) {
    // Cleared before the search, so an unknown name leaves an empty list while currenttaskchain
    // keeps its former value.
    taskgrid.Clear();
    const auto chain = game_.state.GetTaskChain(cname);
    if (!chain) return;
    currenttaskchain = chain;
    currenttask = chain->CurrentTask();
    // The rows get actions without arguments, which act on currenttask and currenttaskchain; both
    // are therefore set first.
    taskgrid.Show(
        chain->tasks, game_.state.effects, [this] { GotoTheInter(); }, [this] { Claim(kClaimTask); });
    MarkShownChain();
    ShowProgress(*chain);
    // Without a current task no row is selected, and currentindex is not used to reach into the
    // rows.
    if (!currenttask) return;

    descname.SetText(fmt::format("{}({}/{})", currenttask->name, currenttask->num, currenttask->nummax));
    desclabel.SetText(currenttask->desc);
    // The rows stand in the order of the chain's tasks, so the task's index is also that of its
    // row.
    YindaoTaskPref& currenttaskpref = *taskgrid.Rows()[chain->currentindex];
    currenttaskpref.SetSelected(true);
    // The difference gives the row's place within the content, however far the list is scrolled: a
    // row at 340 in content that starts at 100 gives 240.
    taskgrid.ScrollTo({0, currenttaskpref.Bounds().y - taskgrid.Content().Bounds().y});
}

void YindaoTaskManager::ShowProgress(const core::YindaoTaskChain& chain) {
    const bool finished = IsOneOf(chain.status, status::kClaimable, status::kClaimed);
    // The index equals the number of tasks before the current one, so index 2 of 5 tasks shows 2
    // of 5. A finished chain shows 5 of 5 whatever its index.
    jindu.SetProgress(finished ? std::ssize(chain.tasks) : chain.currentindex, std::ssize(chain.tasks));
    chainBonus_.UpdateShow(chain.bonus);
    chainbonusbtn.SetCaption(chain.status == status::kClaimed ? "已领取" : "领取");
    chainbonusbtn.SetStyle(chain.status == status::kClaimable ? ui::Button::Style::Reward : ui::Button::Style::Plain);
}

// Both kinds of claim send the name of the chain, not of the task; only the word tells them apart.
// Before a chain has been shown nothing is sent.
void YindaoTaskManager::Claim(std::string_view word) {
    if (currenttaskchain) game_.channel.SetAction2000(word, currenttaskchain->chainname);
}

void YindaoTaskManager::OnClaimed(const core::Reply& reply) {
    if (reply.actionstatus != 1) return;
    // The local copy keeps the record alive: the name is passed on as a view, and UpdateShow
    // replaces currenttaskchain while that view is still in use.
    if (const auto chain = currenttaskchain) OpenYindaoTask(chain->chainname);
    game_.tips.Add("获得" + reply.pstr);
    // Both conditions must hold: 12 against a count of 0 starts the tutorial, but once the count
    // has reached 10 it is not started from here again.
    if (game_.state.userziyuan->jiangyin >= kTenDraws && game_.state.GetDaojuNumByName("将印返魂累计") < kTenDraws)
        game_.tutorial.Start("初始十连引导");
}

void YindaoTaskManager::GotoTheInter() {
    // Closing shows kwgame again, so it has to come before the jump; afterwards it would change
    // the screens that the jump has just set.
    CloseYindaoTask();
    if (currenttask) jumps_.Follow(currenttask->interpara);
}

}  // namespace kw::story
