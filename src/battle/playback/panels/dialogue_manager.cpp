/*
 * Shows story lines over the battle one at a time and fades their panel in and out, holding the
 * playhead meanwhile. SetDialogue queues lines and starts ParseDialogue, which shows one and runs
 * again by timer until the queue is empty and the playhead is released. Showing and Hidding share
 * Fade, and release the playhead once it is done. Lines and fades use the same panel, so a new
 * start first cancels the running fade.
 */
#include "battle/playback/panels/dialogue_manager.h"

#include "base/lookup.h"
#include "battle/playback/field/field.h"
#include "battle/playback/hud.h"
#include "battle/playback/match.h"
#include "battle/playback/playhead.h"
#include "core/widgets/portrait.h"
#include "ui/widgets.h"

namespace kw::battle {
namespace {

using namespace ui::theme;

/// A fade moves the opacity by 1 a second, and jumps over the last tenth.
constexpr float kLineSeconds = 2, kFadeSeconds = 0.9f, kFadeRest = 0.1f, kFaintest = 0.2f;
constexpr int kLinesPerBox = 3;

}  // namespace

DialogueManager::DialogueManager(Playhead& playhead, Field& field, ui::Node& screen)
    : playhead_(playhead),
      field_(field),
      dialogueInter(screen.Add<ui::Panel>("dialogueInter").OwnPanel().Hidden()),
      diaframe(dialogueInter.Add<ui::Plate>("diaframe").Fretted().AsRow(kWide).Padding(20).Blocking()),
      portrait_(diaframe.Add<core::Portrait>("portrait", 88).Aligned(ui::Align::Start)),
      speech_(diaframe.Add<ui::Column>().Gap(kTight).Grow().Aligned(ui::Align::Start)),
      diaName(speech_.Add<ui::Label>("diaName", ui::kStrong).Accent().OneLine()),
      diaGrid(speech_.Add<ui::Column>("diaGrid").Gap(2)) {
    diaframe.Dock(ui::Anchor::Bottom).MinHeight(Hud::kDockHeight);
}

void DialogueManager::SetDialogue(std::string_view text) {
    nextLine_.Cancel();
    fading_.Cancel();
    diaGrid.DestroyChildren();
    linesInBox_ = 0;
    // A fade-out may have left the panel clear.
    dialogueInter.SetOpacity(1);
    dialogueInter.Show();
    // Lines that are still to come stay ahead of the new ones.
    std::ranges::move(SplitNonEmpty(text, ';'), std::back_inserter(dialogues));
    playhead_.Hold();
    ParseDialogue();
}

void DialogueManager::ParseDialogue() {
    diaframe.SetShown(!dialogues.empty());
    // The last line gets its two seconds too, because the empty queue is found only on the next
    // call. Just the frame goes away here; HiddingOver and Close hide the panel itself.
    if (dialogues.empty()) return playhead_.Release();

    const Fields line(dialogues.front(), ':');
    const std::string speaker = line.Has(1) ? line.Text(0) : "";
    // Three lines of one speaker pile up; the fourth finds 3 % 3 == 0 and starts a clean box, as
    // does a change of speaker. A line without a colon has an empty speaker and hides the
    // portrait.
    if (linesInBox_ % kLinesPerBox == 0 || speaker != diaName.Text()) {
        diaGrid.DestroyChildren();
        linesInBox_ = 0;
    }
    ++linesInBox_;
    diaName.SetText(speaker);
    const Figure* figure = FindRecord(
        field_.wujiangs, [](const Figure* one) { return one->zdwj.name; }, speaker);
    // A speaker who isn't on the field has no figure, so the name itself serves as the icon.
    portrait_.UpdateShow(figure ? figure->zdwj.icon : speaker, figure ? figure->zdwj.pro : "");
    portrait_.SetShown(!speaker.empty());
    diaGrid.Add<ui::Label>("msgpref", line.View(line.Has(1) ? 1 : 0));
    dialogues.pop_front();
    nextLine_ = dialogueInter.After(kLineSeconds, [this] { ParseDialogue(); });
}

void DialogueManager::Showing() {
    Fade(0, 1, kFadeSeconds, [this] { playhead_.Release(); });
}

void DialogueManager::Hidding() {
    // A panel that has all but faded already starts again from full.
    const float from = dialogueInter.Opacity() < kFaintest ? 1 : dialogueInter.Opacity();
    // The time shrinks with the opacity that is left: from 1 the fade takes 0.9 seconds, from 0.5
    // only 0.4.
    Fade(from, 0, std::max(from - kFadeRest, 0.0f), [this] { HiddingOver(); });
}

void DialogueManager::Fade(float from, float to, float seconds, std::function<void()> done) {
    fading_.Cancel();
    dialogueInter.Show();
    playhead_.Hold();
    const auto step = [=, this](float progress) { dialogueInter.SetOpacity(std::lerp(from, to, progress)); };
    // Sets the starting opacity at once, without waiting for the animation's first step.
    step(0);
    fading_ = dialogueInter.Animate(seconds, step, std::move(done));
}

void DialogueManager::HiddingOver() {
    dialogueInter.Hide();
    for (Figure* figure : field_.wujiangs) {
        if (figure->zdwj.poscode <= kPlacesPerSide) figure->ShowUI();
    }
    // Comes last, so that the figures have their displays back before the playback goes on.
    playhead_.Release();
}

void DialogueManager::Close() {
    nextLine_.Cancel();
    fading_.Cancel();
    dialogues.clear();
    linesInBox_ = 0;
    diaframe.Hide();
    dialogueInter.Hide();
    dialogueInter.SetOpacity(1);
}

}  // namespace kw::battle
