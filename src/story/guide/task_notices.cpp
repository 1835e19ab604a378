/*
 * Keeps a badge for the guide up to date and announces finished tasks one at a time from the
 * shared queue. One handler per frame waits out a pause and takes the next task, the other fades
 * the notice in and closes it. The two meet in whether the notice is switched on: while it is, no
 * further task is taken.
 */
#include "story/guide/task_notices.h"

#include "core/records/yindao_task.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/signals.h"
#include "core/state/kw_manager.h"
#include "story/guide/bonus_view.h"
#include "story/guide/guide_rules.h"
#include "story/narration/fade_in.h"
#include "ui/scene.h"
#include "ui/widgets.h"

namespace kw::story {
namespace {

constexpr float kPauseSeconds = 1, kReadable = 0.95f;

ui::Plate& AddNotice(ui::Node& layer) {
    ui::Plate& notice = layer.Add<ui::Plate>("overtaskShow").Skin("skin/popup").Width(290).Padding({34, 20, 20, 20});
    ui::Stack& ribbon = notice.Add<ui::Stack>().Skin("skin/ribbon").Size(190, 40).At(ui::Anchor::Top, 0, -18);
    ribbon.Add<ui::Label>("title", "任务完成", ui::kStrong).Accent();
    return notice.At(ui::Anchor::Top, 0, 150).Items(ui::Align::Centre).OwnPanel().Blocking().Hidden();
}

}  // namespace

TaskNotices::TaskNotices(core::Game& game, ui::Node& yindaotasktanhao)
    : game_(game),
      overtaskShow(AddNotice(game.screens.popups)),
      overtaskname(overtaskShow.Add<ui::Label>("overtaskname", ui::kHeading).Accent().OneLine()),
      bonus_(overtaskShow.Add<BonusView>("overtaskdaoju", "overtasknum", game.state.effects, 48)) {
    game.signals.badgesStale.Connect([&] { yindaotasktanhao.SetShown(IsShowYindaoTanhao(game.state)); });
    // Hung on the layer and not on the notice, since the waiting takes place while the notice is
    // hidden.
    game.screens.popups.EachFrame([this](float seconds) { AwaitNext(seconds); });
    overtaskShow.EachFrame([this](float seconds) {
        // FadeIn must stand first: it has to run on each frame, and a release of the pointer
        // counts only once it returns true.
        if (FadeIn(overtaskShow, seconds, kReadable) && game_.scene.PointerReleased()) overtaskShow.Hide();
    });
}

// Time adds up only while a task waits and no notice is up. With frames of 0.25 seconds the fourth
// reaches exactly 1, which is not yet enough, and the fifth shows the notice.
void TaskNotices::AwaitNext(float seconds) {
    auto& waiting = game_.state.overyindaotasks;
    if (waiting.empty() || overtaskShow.IsSwitchedOn()) return;
    overyindaotasktimer += seconds;
    if (overyindaotasktimer <= kPauseSeconds) return;
    overyindaotasktimer = 0;
    // A copy, not a reference, because the erase below destroys the element in the queue.
    const auto task = waiting.front();
    waiting.erase(waiting.begin());
    ShowOverTaskInfo(*task);
}

void TaskNotices::ShowOverTaskInfo(const core::YindaoTask& yt) {
    overtaskname.SetText(yt.name);
    bonus_.UpdateShow(yt.bonus);
    // The notice before left its opacity raised, so the fade has to be set back to its start.
    overtaskShow.SetOpacity(0);
    overtaskShow.Show();
}

}  // namespace kw::story
