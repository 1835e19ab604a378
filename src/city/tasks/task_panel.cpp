/*
 * Runs one page whose two tabs share a single list. Showing a tab selects it, sets the title,
 * scrolls to the start and refills the list from the store, and gives the rows the command word
 * with which they claim. When a claim's reply arrives, the badges are checked again and the tab
 * that the reply's word belongs to is filled anew.
 */
#include "city/tasks/task_panel.h"

#include "city/hub/hub_badges.h"
#include "city/tasks/task_pref_manager.h"
#include "city/tasks/task_rules.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/achieve.h"
#include "core/records/task.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/popup_guard.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/resource_bar.h"
#include "ui/widgets.h"

namespace kw::city {
namespace {

// The values are tab positions for Select, so they must keep the order of the AddTab calls in the
// constructor.
enum Tab { kDaily, kAchievements };

constexpr std::string_view kClaimTask = "taskget", kClaimAchievement = "achieveget";

}  // namespace

TaskPanel::TaskPanel(core::Game& game, HubBadges& badges)
    : game_(game),
      task(game.screens.kwmain.Add<ui::Page>("task", "", "TaskBack", [this] { TaskBack(); })),
      taskGrid(task.Body().Add<ui::List<TaskPrefManager>>("taskGrid").WhenEmpty("暂无任务")) {
    task.Title().Rename("taskType");
    task.Body().Add<core::ResourceBar>(game.state).SetOrder(0);

    ui::Node& daily = task.TabBar().AddTab("UpdateShowTask", "每日", [this] { UpdateShowTask(); });
    ui::Node& lasting = task.TabBar().AddTab("UpdateShowAchieve", "成就", [this] { UpdateShowAchieve(); });
    ui::Badge& taskinternewtip = daily.Add<ui::Badge>("taskinternewtip");
    ui::Badge& achiveinternewtip = lasting.Add<ui::Badge>("achiveinternewtip");
    badges.tasksAndAchievementsChecked.Connect([&taskinternewtip, &achiveinternewtip](bool tasks, bool achievements) {
        taskinternewtip.SetShown(tasks);
        achiveinternewtip.SetShown(achievements);
    });

    game.channel.OnReply({kClaimTask, kClaimAchievement}, [this, &badges](const core::Reply& reply) {
        badges.CheckNewTip();
        // A word other than "taskget" can only be "achieveget" here, as the handler is added for
        // these two alone.
        reply.testpa == kClaimTask ? UpdateShowTask() : UpdateShowAchieve();
        game_.tips.Add(reply.pstr);
    });
}

void TaskPanel::Task() {
    if (game_.guard.IsFriendInterActive()) return;
    game_.screens.main.Hide();
    task.Show();
    // The page must be shown first, as UpdateShowTask returns at once while it is hidden.
    UpdateShowTask();
}

void TaskPanel::TaskBack() {
    task.Hide();
    game_.screens.main.Show();
    game_.navigator.Shoucheng();
}

void TaskPanel::UpdateShowTask() {
    // A claim's reply may arrive after the page was closed; the list is then left as it is until
    // Task fills it again.
    if (!task.IsShown()) return;
    ShowTab(kDaily, "每日");
    taskGrid.Show(ListDailyTasks(game_.state.tasks), game_, kClaimTask);
}

void TaskPanel::UpdateShowAchieve() {
    if (!task.IsShown()) return;
    ShowTab(kAchievements, "成就");
    taskGrid.Show(ListAchievements(game_.state.achieves), game_, kClaimAchievement);
}

void TaskPanel::ShowTab(int tab, std::string_view title) {
    task.TabBar().Select(tab);
    task.SetTitle(title);
    // What can be claimed comes first.
    taskGrid.ScrollToStart();
}

}  // namespace kw::city
