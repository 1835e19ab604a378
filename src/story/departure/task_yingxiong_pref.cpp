/*
 * Draws one achievement as a row with its icon, text, bonus and a button, and claims its bonus.
 * UpdateShow must run before a tap, as OnClickGet reads the achievement it stored.
 */
#include "story/departure/task_yingxiong_pref.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/achieve.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "core/widgets/item_cell.h"
#include "ui/widgets.h"

namespace kw::story {

TaskYingxiongPref::TaskYingxiongPref(core::Game& game)
    : Widget("TaskYingxiongPref"),
      game_(game),
      icon_(Add<core::ItemIcon>("icon", 48)),
      texts_(Add<ui::Column>().Grow().Gap(2)),
      taskDesc(texts_.Add<ui::Label>("taskDesc")),
      taskBonus(texts_.Add<ui::Label>("taskBonus", ui::kCaption).Accent()),
      claim_(Add<ui::Button>("OnClickGet", "领取", [this] { OnClickGet(); }).Compact().Width(84)) {
    claim_.Caption().Rename("taskJindu");
}

void TaskYingxiongPref::UpdateShow(std::shared_ptr<core::Achieve> a) {
    achieve = std::move(a);
    // The icon needs the item alone, so a bonus such as "粮草x50" is cut before the x.
    const std::string_view item = Before(achieve->bonus, 'x');
    icon_.UpdateShow(item, core::RewardCaption(item, game_.state.effects).grade);
    taskDesc.SetText(achieve->desc);
    taskBonus.SetText(achieve->bonus);
    if (achieve->IsClaimable()) {
        claim_.Reward();
    } else if (achieve->IsClaimed()) {
        claim_.SetCaption("已领取");
        SetOpacity(0.5f);
    } else {
        // Until the task is done, the button shows the progress, such as "3/10".
        claim_.SetCaption(fmt::format("{}/{}", achieve->tasknum, achieve->tasknummax));
    }
}

void TaskYingxiongPref::OnClickGet() {
    // The button can be tapped in each state, so the check is made here.
    if (achieve->IsClaimable()) game_.channel.SetAction2000("achieveget", std::to_string(achieve->id));
}

}  // namespace kw::story
