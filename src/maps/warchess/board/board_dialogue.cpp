/*
 * Shows a talk one line at a time, in one of two boxes. Play parses the list, clears both boxes
 * and shows the first line; from then on a press while the layer is shown reaches OnPress, which
 * finishes the typing, ignores the press or asks BofangDia for the next line. After the last line
 * BofangDia hides the layer and clears state_.isParsing, a flag that this code does not set.
 */
#include "maps/warchess/board/board_dialogue.h"

#include "base/lookup.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "maps/speech_box.h"
#include "maps/warchess/board/board_state.h"
#include "maps/warchess/chapters/chapter_rules.h"
#include "maps/warchess/rules/record_lists.h"
#include "ui/art/pictures.h"
#include "ui/scene.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

using namespace ui::theme;

constexpr float kWordsHeight = 140;
/// New players read every word; so does everyone at the opening of one chapter.
constexpr int kChaptersBeforeHurrying = 8, kUnhurriedChapter = 7;

SpeechBox* AddBox(ui::Node& diainter, const std::string& number) {
    const SpeechBox::Names names{"diainter" + number, "diaicon" + number, "dianame" + number, "diacontent" + number};
    return &diainter.Add<SpeechBox>(names, kWordsHeight);
}

}  // namespace

BoardDialogue::BoardDialogue(ui::Node& screen, core::Game& game, BoardState& state)
    : game_(game),
      state_(state),
      diainter(screen.Add<ui::Panel>("diainter").Background(kInk.WithAlpha(0.35f)).Blocking().OwnPanel().Hidden()),
      boxes_{AddBox(diainter, "1"), AddBox(diainter, "2")} {
    boxes_[1]->FaceLeft();
    game.scene.pressed.Connect(diainter.Life(), [this](ui::Point) {
        if (diainter.IsShown()) OnPress();
    });
}

void BoardDialogue::Play(std::string_view lines) {
    dialist = ReadValues<ZhanqiDia>(lines, '=');
    diaindex = 0;
    for (SpeechBox* box : boxes_) box->Hide();
    diainter.Show();
    BofangDia();
}

void BoardDialogue::Reset() { diainter.Hide(); }

// pos counts from 1: 1 is boxes_[0], 2 is boxes_[1], which faces left.
SpeechBox* BoardDialogue::BoxOf(const ZhanqiDia& line) { return ElementOr(boxes_, line.pos - 1); }

// The index moves on before the box is looked up, so diaindex - 1 is the current line even when
// that line has no box. Such a line leaves the boxes as they were, and the next press passes over
// it.
void BoardDialogue::BofangDia() {
    if (diaindex == dialist.size()) {
        diainter.Hide();
        state_.isParsing = false;
        return;
    }
    const ZhanqiDia& line = dialist[diaindex++];
    SpeechBox* chosen = BoxOf(line);
    if (!chosen) return;
    for (SpeechBox* box : boxes_) box->SetShown(box == chosen);
    chosen->Say(line.name, line.icon.empty() ? "" : ui::picture::Portrait(line.icon), line.content);
}

// Play has run BofangDia before a press can arrive here, so diaindex is at least 1. A press during
// typing is ignored if the speaker's name is empty or MayHurry refuses.
void BoardDialogue::OnPress() {
    SpeechBox* box = BoxOf(dialist[diaindex - 1]);
    if (!box || !box->words.IsTyping()) return BofangDia();
    if (!box->name.Text().empty() && MayHurry()) box->words.FinishTyping();
}

// With a progress of 7 the answer is no; with 8 it is yes, except on turn 1 of chapter 7 in
// "zhuxian".
bool BoardDialogue::MayHurry() const {
    const bool unhurried =
        state_.zhanqimap->id == kUnhurriedChapter && state_.turn == 1 && game_.state.zhanqitype == "zhuxian";
    return !unhurried && game_.state.GetDaojuNumByName(kMainLineProgress) >= kChaptersBeforeHurrying;
}

}  // namespace kw::maps
