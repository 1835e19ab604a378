#pragma once

#include "ui/fwd.h"
#include "ui/widget.h"

namespace kw::core {
class KWManager;
}

namespace kw::social {

/// What a team-mate has just said. It hides after five seconds.
class SpeechBubble : public ui::Widget<SpeechBubble> {
public:
    SpeechBubble();

    void ShowDia(std::string_view l);

private:
    ui::Label& dia;
    ui::Job showtimer;
};

/// The minutes and seconds that are left of the current team's phase. It keeps itself up to date.
class PhaseClock : public ui::Widget<PhaseClock> {
public:
    struct Phase {
        int seconds;
        const char* minutesName;
        const char* secondsName;
    };

    PhaseClock(const core::KWManager& state, Phase phase);

private:
    void UpdateShengyuTime();

    const core::KWManager& state_;
    const int alltimes;
    ui::Label& minutes_;
    ui::Label& seconds_;
};

}  // namespace kw::social
