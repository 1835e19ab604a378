#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "story/tutorials/tutorial.h"
#include "ui/fwd.h"
#include "ui/geometry.h"
#include "ui/node.h"

namespace kw::core {
struct Game;
}

namespace kw::story {

/// Runs one tutorial at a time over whatever screen is open, on the overlay `screens.yindao`: a mask that keeps the
/// player's taps for itself, the pointer on the control of the step, a hint, the dialogue box, the drag hand and the
/// explanation panels. Step 0 is the opening; steps 1 to N are the presses of the tutorial's table.
class YindaoManager {
public:
    YindaoManager(core::Game& game, std::vector<Tutorial> catalogue);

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

    ui::Node& overlay;
    ui::Pressable& zhedang1;
    ui::Column& dialogueframe;
    ui::Label& dialogueLabel;
    ui::Column& zhanqimovedescg2;
    ui::Label& zhanqimovedescl2;
    ui::Column& descpanel;
    ui::Label& desclabel;
    ui::Pressable& zbqianghuajhyindaobtn;
    ui::Pressable& zhanqiyindaobtn;
    ui::Sprite& tuozhuai;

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
    /// The explanation panels, if the tutorial has any; else its end.
    void ShowPanelsOrFinish();
    void Finish();
    void Quit(std::string_view why);
    void Frame(float seconds);
    void Slide(float seconds);
    const TutorialStep* Step() const;
    ui::Pressable& PointerOf(const Tutorial& tutorial);

    core::Game& game_;
    std::vector<Tutorial> catalogue_;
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
    /// Where the pointer was last laid, in the overlay.
    ui::Rect pointed_;
};

}  // namespace kw::story
