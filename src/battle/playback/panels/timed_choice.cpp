/*
 * Stops the battle for a choice between options and lets the playback go on when the answer's
 * actions arrive. Open fills the options, holds the playhead and starts the countdown, which
 * StepBar advances each frame. A tap and the end of the countdown both go through Choose, which
 * only sends the option's name. The popup closes and the playhead is released once a reply brings
 * actions.
 */
#include "battle/playback/panels/timed_choice.h"

#include "base/fields.h"
#include "battle/playback/playhead.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/widgets/grades.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::battle {

/// One option of the timed choice.
class ZhanyishijianzhandouchoosePref : public ui::Widget<ZhanyishijianzhandouchoosePref, ui::ListRow> {
public:
    explicit ZhanyishijianzhandouchoosePref(const Fields& option)
        : Widget("ZhanyishijianzhandouchoosePref"), name(option.View(0)) {
        Add<ui::Sprite>("", ui::picture::Skill(name)).Size(52);
        ui::Column& texts = Add<ui::Column>().Gap(0).Grow();
        core::ShowGraded(texts.Add<ui::Label>("zhandouchoosename", ui::kStrong).OneLine(), name, option.View(2));
        texts.Add<ui::Label>("zhandouchoosedesc", option.View(1), ui::kCaption);
    }

    // Its own string, since Choose sends it back after the text given to Open may be gone.
    const std::string name;
};

namespace {

using Hue = ui::ProgressBar::Hue;

constexpr std::string_view kWord = "zhanyishijianzhandouchoose";
constexpr float kChoiceSeconds = 10;

}  // namespace

TimedChoice::TimedChoice(core::Game& game, Playhead& playhead, ui::Node& screen)
    : game_(game),
      playhead_(playhead),
      zhandouchoosebg(screen.Add<ui::Popup>("zhandouchoosebg", "临阵决断")),
      zhandouchoosetimebar(zhandouchoosebg.Body().Add<ui::ProgressBar>("zhandouchoosetimebar").Height(12)),
      options_(zhandouchoosebg.Body().Add<ui::Group<ZhanyishijianzhandouchoosePref>>("options")) {
    options_.OnPick([this](ZhanyishijianzhandouchoosePref& option) { Choose(option); });
    zhandouchoosebg.EachFrame([this](float seconds) { StepBar(seconds); });
    game.channel.OnReply(kWord, [this](const core::Reply& reply) { Zhanyishijianzhandouchoose(reply.pstr); });
}

void TimedChoice::Open(std::string_view options, int count) {
    const Fields fields(options, '|');
    // Checks each offered option for its three fields before the old options are cleared.
    for (int index = 0; index < count; ++index) fields.Cut(index, ',').Require(3);
    options_.Clear();
    options_.Rename(fmt::format("zhandouchoose{}x1g", count));
    for (int index = 0; index < count; ++index) options_.Append(fields.Cut(index, ','));
    zhandouchoosebg.Show();
    playhead_.Hold();
    StartChoose();
}

void TimedChoice::StartChoose() {
    zhandouchoosetimebar.SetValue(1);
    isstartzhandouchoose = true;
    StepBar(0);
}

void TimedChoice::StepBar(float seconds) {
    if (!isstartzhandouchoose) return;
    // The bar's value is the clock itself: a frame of 0.5 seconds takes 0.05 off. It is jade for
    // the first three seconds, gold for the next four, then red, and a rest of 0.01 or less snaps
    // to zero.
    const float left = zhandouchoosetimebar.Value() - seconds / kChoiceSeconds;
    zhandouchoosetimebar.SetValue(left > 0.01f ? left : 0);
    zhandouchoosetimebar.SetHue(left > 0.7f ? Hue::Jade : left > 0.3f ? Hue::Gold : Hue::Red);
    // Takes the first option, so there must be at least one. If Choose returns false, the flag
    // stays set and the next frame tries again.
    if (zhandouchoosetimebar.Value() == 0) isstartzhandouchoose = !Choose(*options_.Rows().front());
}

bool TimedChoice::Choose(const ZhanyishijianzhandouchoosePref& option) {
    return game_.channel.SetAction2000(kWord, option.name);
}

void TimedChoice::Zhanyishijianzhandouchoose(std::string_view actions) {
    if (actions.empty()) return;
    // The new actions go in before the hold ends, so that the playback has them when it goes on.
    playhead_.GetActionList(actions, true);
    playhead_.Release();
    Close();
}

void TimedChoice::Close() { zhandouchoosebg.Hide(); }

}  // namespace kw::battle
