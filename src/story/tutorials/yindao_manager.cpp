/*
 * Drives a tutorial as a small state machine: an opening, then the steps, then closing lines, then
 * explanation pages, each skipped when empty. Taps on the mask move the reading phases on, while
 * presses on the pointer or a reported drop move the steps on. A frame callback keeps the pointer,
 * ring or drag hand on controls that it looks up afresh, and gives up when one stays away. phase_
 * decides which of these inputs counts, and stepindex is shared by them all.
 */
#include "story/tutorials/yindao_manager.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/userziyuan.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/signals.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "maps/warchess/board/board_hud.h"
#include "ui/widgets.h"

namespace kw::story {
namespace {

constexpr int kFirstLevelWithoutTutorials = 30;
/// A control that stays away this long while no reply is awaited ends the tutorial: the mask would trap the player.
constexpr float kPatienceSeconds = 2;
/// The drag hand crosses in this time, then rests hidden for a second at the drop.
constexpr float kSlideSeconds = 1.2f, kRestSeconds = 1;
constexpr float kPointerMargin = 6, kHandSide = 40;
constexpr Colour kMask{0, 0, 0, 0.3f};

ui::Pressable& AddPointer(ui::Node& overlay, std::string name, Colour ring) {
    auto& pointer = overlay.Add<ui::Pressable>(std::move(name)).Hidden();
    pointer.Add<ui::Sprite>("rim", "skin/rim").Fill().Tinted(ring);
    pointer.Add<ui::Sprite>("finger", "icon/pointer").Size(kHandSide).At(ui::Anchor::BottomRight, 12, 18);
    return pointer;
}

// A control can be shown and still have empty bounds; it counts as absent then, as there is no
// place to put a pointer.
bool IsOnScreen(ui::Pressable* control) { return control && control->IsShown() && !control->Bounds().Empty(); }

/// Lays an element of the overlay around a part of the screen, remembering where in `laid`.
template <class Element>
void LayAround(ui::Node& overlay, Element& element, ui::Node& part, ui::Rect& laid) {
    const ui::Rect bounds = part.Bounds();
    const ui::Point topLeft = overlay.ToLocal(bounds.Origin());
    const ui::Rect place{topLeft.x, topLeft.y, bounds.width, bounds.height};
    // Laid out again only when the part has moved, so that a still screen is not drawn again.
    if (!element.IsSwitchedOn() || place != laid) {
        // The margin is added on both sides, so a control of 100 by 40 gets an element of 112 by
        // 52 around the same centre.
        element.Size(place.width + 2 * kPointerMargin, place.height + 2 * kPointerMargin);
        element.PlaceAt(place.Centre());
        laid = place;
    }
    element.Show();
}

}  // namespace

// Members are initialised in the order the header declares them: overlay must come first because
// the widgets are added to it, and catalogue_ must come before explanations_, which builds its
// panels from it.
YindaoManager::YindaoManager(core::Game& game, maps::BoardDesk& boardDesk, std::vector<Tutorial> catalogue)
    : overlay(game.screens.yindao),
      zhedang1(overlay.Add<ui::Pressable>("zhedang1").Fill().Background(kMask)),
      dialogueframe(overlay.Add<ui::Column>("dialogueframe").Dock(ui::Anchor::Bottom, -ui::theme::kMargin)),
      dialogueLabel(dialogueframe.Add<ui::Label>("dialogueLabel").LinePitch(25)),
      zhanqimovedescg2(overlay.Add<ui::Column>("zhanqimovedescg2").At(ui::Anchor::Bottom, 0, -170)),
      zhanqimovedescl2(zhanqimovedescg2.Add<ui::Label>("zhanqimovedescl2", ui::kStrong).Accent()),
      zbqianghuajhyindaobtn(AddPointer(overlay, "zbqianghuajhyindaobtn", ui::theme::kGold)),
      zhanqiyindaobtn(AddPointer(overlay, "zhanqiyindaobtn", ui::theme::kGoldLight)),
      tuozhuai(overlay.Add<ui::Sprite>("tuozhuai", "icon/pointer").Size(kHandSide).Hidden()),
      btnframe(overlay.Add<ui::Sprite>("btnframe", "skin/rim").Tinted(ui::theme::kGoldLight).Hidden()),
      game_(game),
      boardDesk_(boardDesk),
      catalogue_(std::move(catalogue)),
      explanations_(overlay, catalogue_) {
    // Beneath the guide buttons that the catalogue has laid on the overlay.
    zhedang1.SetOrder(0);
    zhedang1.OnTap([this] { OnTapAnywhere(); });
    dialogueframe.Skin("skin/popup").Padding(18).Hidden();
    dialogueframe.Add<ui::Sprite>("more", "icon/down").Size(16).Tinted(ui::theme::kGold).At(ui::Anchor::Bottom, 0, -8);
    zhanqimovedescg2.Skin("skin/popup").Padding(16, 10).Hidden();
    for (ui::Pressable* pointer : {&zbqianghuajhyindaobtn, &zhanqiyindaobtn})
        pointer->OnTap([this] { OnClickPointer(); });
    overlay.EachFrame([this](float seconds) { Frame(seconds); });
    // The fade signal carries no name, so it counts only while a banner opening is waiting on a
    // visible overlay. Without these checks another banner's fade could restart the steps.
    game.signals.centreBannerFaded.Connect([this] {
        if (phase_ == Phase::Opening && running_ && running_->opening == Opening::Banner && overlay.IsShown())
            BeginSteps();
    });
}

// With no user record loaded the player does not count as a learner, so nothing opens or starts.
bool YindaoManager::IsLearner() const {
    return game_.state.userziyuan && game_.state.userziyuan->lv < kFirstLevelWithoutTutorials;
}

void YindaoManager::OpenYindao() {
    if (IsLearner()) overlay.Show();
}

// running_ and stepindex keep their values here; the Idle phase alone makes Running() give null
// and stops taps and frames from acting.
void YindaoManager::CloseYindao() {
    overlay.Hide();
    phase_ = Phase::Idle;
}

// This does not show the overlay; OpenYindao does, and a banner opening moves on only while the
// overlay is shown. Starting over a running tutorial replaces it, and an unknown name closes that
// one too.
void YindaoManager::InitAyindao(std::string_view name) {
    if (!IsLearner()) return;
    // The board's bubble would stand over the tutorial's hints.
    if (game_.screens.zhanqi.IsShown()) boardDesk_.CloseZhanqiSmallTip();
    const auto found = std::ranges::find(catalogue_, name, &Tutorial::name);
    if (found == catalogue_.end()) return Quit(name);
    // This points into catalogue_, which must not change after construction, or running_ and the
    // step pointers taken from it would dangle.
    running_ = &*found;
    stepindex = 0;
    waittime = 0;
    zhedang1.Show();
    absentSeconds_ = 0;
    // Clears what a replaced tutorial left up, and must come before the switch, which may already
    // show the new one's first element.
    HideElements();
    switch (running_->opening) {
        case Opening::Pointer: return BeginSteps();
        case Opening::Dialogue: return ShowLines(running_->intro, Phase::Opening);
        case Opening::Banner:
            phase_ = Phase::Opening;
            return game_.tips.CenterShow2(running_->intro.empty() ? "" : running_->intro.front());
        case Opening::Panel: phase_ = Phase::Opening; return explanations_.ShowPage(running_->explanation);
    }
}

// The mask is not hidden here; it goes away with the overlay.
void YindaoManager::HideElements() {
    for (ui::Node* element : std::initializer_list<ui::Node*>{&dialogueframe, &zhanqimovedescg2, &zbqianghuajhyindaobtn,
                                                              &zhanqiyindaobtn, &tuozhuai, &btnframe})
        element->Hide();
    explanations_.HideAll();
    if (guideButton_) guideButton_->Hide();
    guideButton_ = nullptr;
}

// A report is ignored unless the current step is a drag, so drops made at other times do no harm
// to the count. The step is fetched before stepindex moves, so the `then` that runs belongs to the
// drag just done.
void YindaoManager::TuoZhaiOverAction() {
    const TutorialStep* step = Step();
    if (phase_ != Phase::Pointing || !step || !step->dropOn) return;
    tuozhuai.Hide();
    ++stepindex;
    if (step->then) step->then();
    stepindex > static_cast<int>(running_->steps.size()) ? AfterSteps() : PointAtStep();
}

ui::Pressable* YindaoManager::Target() const {
    const TutorialStep* step = Step();
    return step && step->control ? step->control() : nullptr;
}

ui::Pressable* YindaoManager::DropTarget() const {
    const TutorialStep* step = Step();
    return step && step->dropOn ? step->dropOn() : nullptr;
}

bool YindaoManager::IsReading() const { return dialogueframe.IsShown() || explanations_.IsReading(); }

bool YindaoManager::IsGuideButton(const ui::Pressable* control) const { return control && overlay.Holds(*control); }

// Turns the step number, counted from 1, into an index. With 3 steps, numbers 1 to 3 give entries
// 0 to 2, while 0 (the opening) and 4 (past the end) give null.
const TutorialStep* YindaoManager::Step() const {
    if (!running_ || stepindex < 1 || stepindex > static_cast<int>(running_->steps.size())) return nullptr;
    return &running_->steps[static_cast<std::size_t>(stepindex - 1)];
}

ui::Pressable& YindaoManager::PointerOf(const Tutorial& tutorial) {
    return tutorial.pointer == Pointer::Board ? zhanqiyindaobtn : zbqianghuajhyindaobtn;
}

// Taps during a banner opening do nothing, since only the banner's fade ends it.
void YindaoManager::OnTapAnywhere() {
    switch (phase_) {
        case Phase::Opening:
            if (running_->opening == Opening::Dialogue) {
                ++dialogueindex;
                ShowDialogue();
            } else if (running_->opening == Opening::Panel) {
                explanations_.HideAll();
                BeginSteps();
            }
            return;
        case Phase::Closing: ++dialogueindex; return ShowDialogue();
        case Phase::Paging:
            // dialogueindex counts pages in this phase. With two pages, the first tap makes it 1
            // and shows the second page; the next makes it 2 and finishes.
            ++dialogueindex;
            if (dialogueindex < std::ssize(running_->panels))
                return explanations_.ShowPage(running_->panels[static_cast<std::size_t>(dialogueindex)]);
            explanations_.HideAll();
            return Finish();
        case Phase::Idle:
        case Phase::Pointing: return;
    }
}

// Passes the press on to the real control. Drag steps are refused, as only the reported drop may
// complete them, and a control that has just gone leaves the step waiting.
void YindaoManager::OnClickPointer() {
    const TutorialStep* step = Step();
    if (phase_ != Phase::Pointing || !step || step->dropOn) return;
    ui::Pressable* control = step->control ? step->control() : nullptr;
    if (!IsOnScreen(control)) return;
    const Tutorial* tutorial = running_;
    // The step is counted before the tap, so whatever the tap sets off already sees the next step
    // number.
    const int pressed = stepindex++;
    PointerOf(*tutorial).Hide();
    zhanqimovedescg2.Hide();
    explanations_.HideAsides();
    // A guide button is pressed itself, and its press is the step.
    if (IsGuideButton(control)) {
        // The guide button's own tap led here, so tapping it again would call this method a second
        // time.
        control->Hide();
        guideButton_ = nullptr;
    } else {
        control->Tap();
    }
    if (step->then) step->then();
    // Set before moving on, so that Frame holds the next step's pointer back while the board
    // answers.
    waittime = step->settleSeconds;
    // The tap may have closed the overlay or started another tutorial.
    if (running_ != tutorial || stepindex != pressed + 1 || phase_ != Phase::Pointing) return;
    stepindex > static_cast<int>(tutorial->steps.size()) ? AfterSteps() : PointAtStep();
}

void YindaoManager::BeginSteps() {
    stepindex = 1;
    running_->steps.empty() ? AfterSteps() : PointAtStep();
}

// Needs stepindex within 1 to N, as Step() is dereferenced unchecked; callers test for the end
// first. It sets up the hint, asides and mask, but leaves placing the pointer or hand to Frame.
void YindaoManager::PointAtStep() {
    phase_ = Phase::Pointing;
    absentSeconds_ = 0;
    const TutorialStep& step = *Step();
    // A drag goes to the screen beneath.
    zhedang1.SetShown(!step.dropOn);
    zhanqimovedescg2.SetShown(!step.hint.empty());
    zhanqimovedescl2.SetText(step.hint);
    constexpr ui::Anchor kAnchors[] = {ui::Anchor::Top, ui::Anchor::Centre, ui::Anchor::Bottom};
    constexpr float kOffsets[] = {96, -40, -170};
    // The value of HintAt indexes both tables, so they must keep its order: Bottom is 2 and gives
    // the bottom anchor with -170.
    const auto at = static_cast<std::size_t>(step.at);
    zhanqimovedescg2.At(kAnchors[at], 0, kOffsets[at]);
    explanations_.ShowAsides(step);
    tzProgress_ = 0;
    tzTimer = 0;
    if (guideButton_) guideButton_->Hide();
    // A guide button is looked up once, on entering the step, whereas other controls are looked up
    // again in each frame. Any control outside the overlay is dropped from guideButton_.
    guideButton_ = step.control ? step.control() : nullptr;
    if (!IsGuideButton(guideButton_)) guideButton_ = nullptr;
    if (guideButton_) guideButton_->OnTap([this] { OnClickPointer(); });
}

void YindaoManager::AfterSteps() {
    btnframe.Hide();
    if (!running_->closing.empty()) return ShowLines(running_->closing, Phase::Closing);
    ShowPanelsOrFinish();
}

// An empty list shows no line: ShowDialogue finds index 0 past the end and goes straight on to the
// next stage.
void YindaoManager::ShowLines(std::vector<std::string_view> lines, Phase phase) {
    phase_ = phase;
    dialogues = std::move(lines);
    dialogueindex = 0;
    dialogueframe.Show();
    ShowDialogue();
}

void YindaoManager::ShowDialogue() {
    if (dialogueindex < static_cast<int>(dialogues.size()))
        return dialogueLabel.SetText(dialogues[static_cast<std::size_t>(dialogueindex)]);
    dialogueframe.Hide();
    // The same box serves opening and closing lines, so the phase tells where to go after the last
    // one.
    if (phase_ == Phase::Opening) return BeginSteps();
    ShowPanelsOrFinish();
}

void YindaoManager::ShowPanelsOrFinish() {
    if (running_->panels.empty()) return Finish();
    phase_ = Phase::Paging;
    dialogueindex = 0;
    explanations_.ShowPage(running_->panels.front());
}

// The command goes out last, when the phase is already Idle, so that closing cannot undo anything
// that sending it might start.
void YindaoManager::Finish() {
    const std::string_view completion = running_->completion;
    HideElements();
    CloseYindao();
    if (!completion.empty()) game_.channel.SendWhenOpen(completion);
}

// Unlike Finish, this sends no completion command.
void YindaoManager::Quit(std::string_view why) {
    LogInfo("The tutorial stops: {}", why);
    HideElements();
    CloseYindao();
}

void YindaoManager::Frame(float seconds) {
    const TutorialStep* step = Step();
    if (phase_ != Phase::Pointing || !step) return;
    // With settleSeconds at 1 and frames of 0.25 s, four frames pass here and the fifth looks for
    // the control.
    if (waittime > 0) {
        waittime -= seconds;
        return;
    }
    ui::Pressable* control = Target();
    ui::Pressable& pointer = PointerOf(*running_);
    Ring(running_->framed ? running_->framed() : nullptr);
    // A guide button stands for a control that the reply to the last press may still have to bring, and needs no
    // pointer.
    if (guideButton_) return guideButton_->SetShown(!game_.channel.isSending);
    ui::Pressable* drop = step->dropOn ? step->dropOn() : nullptr;
    const bool present = IsOnScreen(control) && (!step->dropOn || IsOnScreen(drop));
    if (!present) {
        pointer.Hide();
        tuozhuai.Hide();
        // Waiting for a reply resets the count. With no reply awaited and frames of 0.5 s, the
        // fourth frame reaches 2 and ends the wait.
        absentSeconds_ = game_.channel.isSending ? 0 : absentSeconds_ + seconds;
        if (absentSeconds_ < kPatienceSeconds) return;
        if (!step->optional) return Quit(std::string(running_->name) + ": its control is missing");
        // Skips all remaining steps: with 3 steps this gives 4, so Step() is null and the closing
        // stages follow as after a last press.
        stepindex = static_cast<int>(running_->steps.size()) + 1;
        return AfterSteps();
    }
    absentSeconds_ = 0;
    if (step->dropOn) return Slide(seconds);
    LayAround(overlay, pointer, *control, pointed_);
}

// A missing part only hides the ring; unlike a missing control, it never ends the tutorial.
void YindaoManager::Ring(ui::Node* part) {
    if (!part || !part->IsShown() || part->Bounds().Empty()) return btnframe.Hide();
    LayAround(overlay, btnframe, *part, ringed_);
}

// Frame has just checked that both ends are on screen, which is why neither lookup is tested for
// null here. Both are read in each frame, so the hand follows controls that move.
void YindaoManager::Slide(float seconds) {
    const ui::Point from = overlay.ToLocal(Target()->Bounds().Centre());
    const ui::Point to = overlay.ToLocal(Step()->dropOn()->Bounds().Centre());
    if (tzProgress_ >= 1) {
        tuozhuai.Hide();
        tzTimer += seconds;
        if (tzTimer < kRestSeconds) return;
        tzTimer = 0;
        tzProgress_ = 0;
    }
    // A frame of 0.3 s adds a quarter: from (100, 200) to (300, 400) the hand then stands at (150,
    // 250). The cap at 1 stops a long frame from carrying it past the drop.
    tzProgress_ = std::min(1.f, tzProgress_ + seconds / kSlideSeconds);
    tuozhuai.PlaceAt({from.x + (to.x - from.x) * tzProgress_, from.y + (to.y - from.y) * tzProgress_});
    tuozhuai.Show();
}

}  // namespace kw::story
