/*
 * Plays a queue of spoken lines in a speech box over the map. Load fills the queue, but the first
 * line appears only once ParseDialogue is called. From then on a press, the skip button or the
 * frame timer moves the talk forward, and running out of lines hides the box and calls onEnd_.
 */
#include "maps/exploration/map_dialogue.h"

#include "maps/speech_box.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

namespace theme = ui::theme;

constexpr float kPauseSeconds = 2;
/// The words cover the log and the buttons below the map.
constexpr float kWordsHeight = 208;

}  // namespace

MapDialogue::MapDialogue(ui::Action onEnd)
    : Widget("dialogue"),
      onEnd_(std::move(onEnd)),
      box_(Add<SpeechBox>(SpeechBox::Names{"box", "diaicon", "dianame", "diatext"}, kWordsHeight)),
      skip_(box_.head.Add<ui::Button>("Tiaoguo", "跳过", [this] { Tiaoguo(); }).Compact()) {
    Fill().Background(theme::kInk.WithAlpha(0.45f)).OwnPanel().RaisedWhenShown().Hidden();
    box_.head.Add<ui::Spacer>().SetOrder(2);
    OnPress([this](bool down) {
        // The first press completes a line that is still being typed; the next one moves on.
        if (down) box_.words.IsTyping() ? box_.words.FinishTyping() : ParseDialogue();
    });
    EachFrame([this](float seconds) { Wait(seconds); });
}

void MapDialogue::Load(const std::vector<DialogueLine>& lines, bool skippable) {
    dialogues.insert(dialogues.end(), lines.begin(), lines.end());
    skip_.SetShown(skippable);
    Show();
}

void MapDialogue::ParseDialogue() {
    if (!IsRunning()) return;
    if (diaindex == dialogues.size()) {
        // Reset comes first because onEnd_ may start a new dialogue, which a later Reset would
        // wipe.
        Reset();
        return onEnd_();
    }
    const DialogueLine& line = dialogues[diaindex++];
    box_.Say(line.speaker, line.speaker.empty() ? "" : ui::picture::Portrait(line.speaker, line.profession), line.text);
}

void MapDialogue::Tiaoguo() {
    // Jumping past the last line makes ParseDialogue take its end branch, so onEnd_ still runs,
    // unlike after a bare Reset.
    diaindex = dialogues.size();
    ParseDialogue();
}

void MapDialogue::Reset() {
    dialogues.clear();
    diaindex = 0;
    Hide();
}

void MapDialogue::Wait(float seconds) {
    if (box_.words.IsTyping() || (diaTimer += seconds) < kPauseSeconds) return;
    diaTimer = 0;
    ParseDialogue();
}

}  // namespace kw::maps
