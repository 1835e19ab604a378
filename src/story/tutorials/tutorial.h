#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "ui/fwd.h"

namespace kw::story {

/// Where a step's hint stands on the overlay.
enum class HintAt { Top, Middle, Bottom };

/// Finds a control of another screen, or gives null while there is none.
using ControlOf = std::function<ui::Pressable*()>;

/// One press that a tutorial asks for. The pointer sits on the control; pressing the pointer taps the control, so the
/// tutorial does what the player would have done.
struct TutorialStep {
    ControlOf control;
    std::string_view hint = {};
    HintAt at = HintAt::Bottom;
    /// A step that is a drag: the hand slides from `control` to this; the screen that takes the drop moves it on.
    ControlOf dropOn = {};
    /// What the step does after the tap.
    std::function<void()> then = {};
    /// How long the board takes to answer the press, before the pointer moves on.
    float settleSeconds = 0;
    /// A control that may not be there: while it stays away, the tutorial ends as if it had been pressed, with its
    /// completion sent, instead of stopping unfinished.
    bool optional = false;
};

/// How a tutorial begins before its first step.
enum class Opening {
    Pointer,   ///< at once
    Dialogue,  ///< after its lines have been read
    Banner,    ///< after its text has crossed the centre banner
    Panel,     ///< after a tap on its explanation
};

/// The pointer's look: the city's gold ring, or the board's.
enum class Pointer { City, Board };

/// A tutorial, known by its name. It ends after its last step with its closing lines and its explanation panels, and
/// tells the server with its completion command, if it has one.
struct Tutorial {
    std::string_view name;
    Opening opening = Opening::Pointer;
    /// The opening's lines, the banner's text or the panel's text.
    std::vector<std::string_view> intro = {};
    std::vector<TutorialStep> steps = {};
    std::vector<std::string_view> closing = {};
    std::vector<std::string_view> panels = {};
    std::string_view completion = {};
    Pointer pointer = Pointer::City;
};

}  // namespace kw::story
