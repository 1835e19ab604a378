#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "ui/fwd.h"
#include "ui/job.h"

namespace kw::core {
class Portrait;
}

namespace kw::battle {

class Field;
class Playhead;

/// The story's lines during a battle, one every two seconds. The playback waits for them, and for the two fades.
class DialogueManager {
public:
    DialogueManager(Playhead& playhead, Field& field, ui::Node& screen);

    /// Plays "speaker:text;speaker:text…" after the lines that are still to come.
    void SetDialogue(std::string_view text);
    /// Fades the panel in from clear, for a scene of the story, and out again from where it stands.
    void Showing();
    void Hidding();
    /// Hides it at once.
    void Close();

private:
    void ParseDialogue();
    void HiddingOver();
    void Fade(float from, float to, float seconds, std::function<void()> done);

    Playhead& playhead_;
    Field& field_;
    ui::Panel& dialogueInter;
    ui::Plate& diaframe;
    core::Portrait& portrait_;
    ui::Column& speech_;
    ui::Label& diaName;
    ui::Column& diaGrid;
    std::deque<std::string> dialogues;
    int linesInBox_ = 0;
    ui::Job nextLine_, fading_;
};

}  // namespace kw::battle
