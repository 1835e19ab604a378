#pragma once

#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::battle {

class Playhead;
class ZhanyishijianzhandouchoosePref;

/// The choice between two or three options that stops a battle. After ten seconds the first is taken.
class TimedChoice {
public:
    TimedChoice(core::Game& game, Playhead& playhead, ui::Node& screen);

    /// Offers the first `count` of "name,description,grade|…".
    void Open(std::string_view options, int count);
    void Close();

private:
    void StartChoose();
    void StepBar(float seconds);
    bool Choose(const ZhanyishijianzhandouchoosePref& option);
    void Zhanyishijianzhandouchoose(std::string_view actions);

    core::Game& game_;
    Playhead& playhead_;
    ui::Popup& zhandouchoosebg;
    ui::ProgressBar& zhandouchoosetimebar;
    ui::Group<ZhanyishijianzhandouchoosePref>& options_;
    bool isstartzhandouchoose = false;
};

}  // namespace kw::battle
