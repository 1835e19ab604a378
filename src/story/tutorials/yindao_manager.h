#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "story/tutorials/explanations.h"
#include "story/tutorials/tutorial.h"
#include "ui/fwd.h"
#include "ui/geometry.h"
#include "ui/node.h"

namespace kw::core {
struct Game;
}
namespace kw::maps {
class BoardDesk;
}

namespace kw::story {

/// Runs one tutorial at a time over whatever screen is open, on the overlay `screens.yindao`: a mask that keeps the
/// player's taps for itself, the pointer on the control of the step, a hint, the dialogue box, the drag hand and the
/// explanation panels. Step 0 is the opening; steps 1 to N are the presses of the tutorial's table.
///
/// A step's control may be a guide button of the overlay itself, laid where the control of another screen stands:
/// it shows while its step waits for it, once no reply is awaited, and the player presses it without a pointer. The
/// mask lies beneath such buttons.
class YindaoManager {
public:
    /// The board's desk holds the small tip that a start takes away.
    YindaoManager(core::Game& game, maps::BoardDesk& boardDesk, std::vector<Tutorial> catalogue);

    /// Shows the overlay to a player below level 30.
    void OpenYindao();
    void CloseYindao();
    /// Starts the named tutorial; an unknown name closes the overlay.
    void InitAyindao(std::string_view name);
    /// The line-up took the drop that the drag step asked for.
    void TuoZhaiOverAction();

    /// The tutorial that runs, or null.
    const Tutorial* Running() const { return phase_ == Phase::Idle ? nullptr : running_; }
    int StepIndex() const { return stepindex; }
    /// The control that the pointer is to sit on, or null.
    ui::Pressable* Target() const;
    /// Where a drag step asks for the control to be dropped, or null.
    ui::Pressable* DropTarget() const;
    const std::vector<Tutorial>& Catalogue() const { return catalogue_; }
    /// Whether the control is a guide button of the overlay, which is pressed in place of a pointer.
    bool IsGuideButton(const ui::Pressable* control) const;
    /// Whether lines or an explanation page are up to be read, and a tap goes on.
    bool IsReading() const;
    /// The explanation panel of that name, or null.
    ui::Node* Explanation(std::string_view name) const { return explanations_.Find(name); }

    ui::Node& overlay;
    ui::Pressable& zhedang1;
    ui::Column& dialogueframe;
    ui::Label& dialogueLabel;
    ui::Column& zhanqimovedescg2;
    ui::Label& zhanqimovedescl2;
    ui::Pressable& zbqianghuajhyindaobtn;
    ui::Pressable& zhanqiyindaobtn;
    ui::Sprite& tuozhuai;
    /// Rings the part of the screen that the tutorial explains.
    ui::Sprite& btnframe;

private:
    enum class Phase { Idle, Opening, Pointing, Closing, Paging };

    /// Tutorials are for players below level 30.
    bool IsLearner() const;
    void OnTapAnywhere();
    void OnClickPointer();
    void BeginSteps();
    void PointAtStep();
    void AfterSteps();
    void ShowLines(std::vector<std::string_view> lines, Phase phase);
    void ShowDialogue();
    /// The explanation pages, if the tutorial has any; else its end.
    void ShowPanelsOrFinish();
    void Finish();
    void Quit(std::string_view why);
    /// Takes away what a tutorial may have left up.
    void HideElements();
    void Frame(float seconds);
    void Ring(ui::Node* part);
    void Slide(float seconds);
    const TutorialStep* Step() const;
    ui::Pressable& PointerOf(const Tutorial& tutorial);

    core::Game& game_;
    maps::BoardDesk& boardDesk_;
    std::vector<Tutorial> catalogue_;
    Explanations explanations_;
    /// The guide button that the overlay shows for the step, or null.
    ui::Pressable* guideButton_ = nullptr;
    const Tutorial* running_ = nullptr;
    Phase phase_ = Phase::Idle;
    int stepindex = 0;
    int dialogueindex = -1;
    std::vector<std::string_view> dialogues;
    /// How long the step's control has been missing while no reply was awaited.
    float absentSeconds_ = 0;
    float tzProgress_ = 0, tzTimer = 0;
    /// The pointer waits this long before it shows on the step's control.
    float waittime = 0;
    /// Where the pointer and the ring were last laid, in the overlay.
    ui::Rect pointed_, ringed_;
};

}  // namespace kw::story
