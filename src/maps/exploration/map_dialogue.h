#pragma once

#include <vector>

#include "maps/exploration/exploration_rules.h"
#include "ui/fwd.h"
#include "ui/widgets/pressable.h"

namespace kw::maps {

class SpeechBox;

/// The talk over the dimmed map. A press, or a pause after the line is typed, goes on to the next line.
class MapDialogue : public ui::Widget<MapDialogue, ui::Pressable> {
public:
    explicit MapDialogue(ui::Action onEnd);

    /// Shows the box, and queues the lines after those that still wait.
    void Load(const std::vector<DialogueLine>& lines, bool skippable);
    /// Shows the next line, or ends the dialogue. Does nothing while none runs.
    void ParseDialogue();
    void Tiaoguo();
    /// Drops the dialogue without its end.
    void Reset();
    bool IsRunning() const { return IsSwitchedOn(); }

private:
    void Wait(float seconds);

    ui::Action onEnd_;
    SpeechBox& box_;
    ui::Button& skip_;
    std::vector<DialogueLine> dialogues;
    std::size_t diaindex = 0;
    float diaTimer = 0;
};

}  // namespace kw::maps
