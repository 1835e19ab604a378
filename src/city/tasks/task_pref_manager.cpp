/*
 * Draws the row of one goal and sends the command that claims its reward. UpdateShow keeps the
 * goal and sets the row's texts, button and bar from it, and a click reads that same goal. A click
 * does not alter the row itself: the new state shows when UpdateShow runs again.
 */
#include "city/tasks/task_pref_manager.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/goal.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "core/widgets/item_cell.h"
#include "ui/widgets/bar.h"
#include "ui/widgets/button.h"

namespace kw::city {
namespace {

// Text for the claim button: a goal at 3 of 10 gives "3/10", and one in none of the three states
// gives an empty text.
std::string StateText(const core::Goal& goal) {
    if (goal.IsInProgress()) return fmt::format("{}/{}", goal.tasknum, goal.tasknummax);
    if (goal.IsClaimable()) return "领取";
    return goal.IsClaimed() ? "已领取" : "";
}

}  // namespace

void ShowRewardIcon(core::ItemIcon& icon, std::string_view reward, const core::Game& game) {
    // "金币x500" gives the name "金币"; the amount is not passed to the icon.
    const std::string_view name = Before(reward, 'x');
    icon.UpdateShow(name, core::RewardCaption(name, game.state.effects).grade);
}

// The row keeps claimWord as a view, so its text must outlive the row; TaskPanel passes constants.
TaskPrefManager::TaskPrefManager(core::Game& game, std::string_view claimWord)
    : Widget("TaskPrefManager"),
      game_(game),
      claimWord_(claimWord),
      icon_(Add<core::ItemIcon>()),
      texts_(Add<ui::Column>().Gap(0).Grow()),
      taskName(texts_.Add<ui::Label>("taskName", ui::kStrong).Accent().OneLine()),
      taskDesc(texts_.Add<ui::Label>("taskDesc", ui::kCaption)),
      taskBonus(texts_.Add<ui::Label>("taskBonus", ui::kCaption).Ink(ui::theme::kGood)),
      state_(Add<ui::Column>().MinWidth(88).Gap(0)),
      claim_(state_.Add<ui::Button>("OnClickGet", "", [this] { OnClickGet(); }).Compact()),
      progress_(state_.Add<ui::ProgressBar>("progress").Height(8)),
      taskJindu(claim_.Caption()) {
    Gap(10);
    taskJindu.Rename("taskJindu");
}

void TaskPrefManager::UpdateShow(std::shared_ptr<core::Goal> goal) {
    goal_ = std::move(goal);
    ShowRewardIcon(icon_, goal_->bonus, game_);
    taskName.SetText(goal_->name);
    taskDesc.SetText(goal_->desc);
    taskBonus.SetText(goal_->bonus);
    taskJindu.SetText(StateText(*goal_));

    SetSelected(goal_->IsClaimable());
    claim_.SetStyle(goal_->IsClaimable() ? ui::Button::Style::Reward : ui::Button::Style::Plain);
    // The button stays enabled while the goal is in progress, so OnClickGet has to test for a
    // claimable one.
    claim_.SetEnabled(!goal_->IsClaimed());
    progress_.SetShown(goal_->IsInProgress());
    progress_.SetValue(Ratio(goal_->tasknum, goal_->tasknummax));
}

void TaskPrefManager::OnClickGet() {
    // With the word "taskget" and id 12 the command reads "taskget,12".
    if (goal_->IsClaimable()) game_.channel.SetAction2000(claimWord_, std::to_string(goal_->id));
}

}  // namespace kw::city
