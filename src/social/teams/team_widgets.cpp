/*
 * Provides the speech bubble over a member and the countdown of a team's phase. The bubble hides
 * itself by a timer; the clock works out the time left again at each frame.
 */
#include "social/teams/team_widgets.h"

#include "base/text.h"
#include "core/records/team.h"
#include "core/state/kw_manager.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

constexpr float kSpeechSeconds = 5;

ui::Label& AddDigits(ui::Node& clock, const char* name) {
    return clock.Add<ui::Label>(name, ui::kStrong).Accent().Centred().OneLine().Width(26);
}

}  // namespace

SpeechBubble::SpeechBubble() : Widget("diaframe"), dia(Add<ui::Label>("dia", ui::kCaption).Verbatim()) {
    AsColumn().Width(121).Padding({6, 8, 12, 8}).Skin("skin/bubble").OnParchment().OwnPanel().Hidden();
}

void SpeechBubble::ShowDia(std::string_view l) {
    dia.SetText(l);
    Show();
    // Without this, a message three seconds after another would vanish after two, at the first
    // one's end.
    showtimer.Cancel();
    showtimer = After(kSpeechSeconds, [this] { Hide(); });
}

PhaseClock::PhaseClock(const core::KWManager& state, Phase phase)
    : Widget("clock"),
      state_(state),
      alltimes(phase.seconds),
      minutes_(AddDigits(*this, phase.minutesName)),
      seconds_(AddDigits(*this, phase.secondsName)) {
    AsRow(0).Height(30).Padding(ui::theme::kWide, 0).Skin("skin/pill");
    // The digits were added before the colon, so its order moves it between them.
    Add<ui::Label>("colon", ":", ui::kStrong).Accent().SetOrder(1);
    WhenShown([this] { UpdateShengyuTime(); });
    EachFrame([this](float) { UpdateShengyuTime(); });
}

void PhaseClock::UpdateShengyuTime() {
    if (!state_.currenTeam) return;
    // In a phase of 120 seconds, 50 seconds after waitTime the clock shows 01:10. Past the end it
    // stays at 00:00.
    const core::TimeSpan left = std::max(state_.currenTeam->waitTime.AddSeconds(alltimes) - state_.DeviceTime(), {});
    minutes_.SetText(fmt::format("{:02}", left.Minutes()));
    seconds_.SetText(fmt::format("{:02}", left.Seconds()));
}

}  // namespace kw::social
