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
/// Finds a part of another screen, or gives null while there is none.
using PartOf = std::function<ui::Node*()>;

/// A panel of the overlay that explains, known by its name.
struct Explanation {
    std::string_view name;
    std::string_view text;
    /// Where it stands when it explains a step beside the pointer; a page that is read stands in the middle.
    HintAt at = HintAt::Middle;
};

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
    /// Panels that explain the step while it waits for its press.
    std::vector<Explanation> asides = {};
};

/// How a tutorial begins before its first step.
enum class Opening {
    Pointer,   ///< at once
    Dialogue,  ///< after its lines have been read
    Banner,    ///< after its text has crossed the centre banner
    Panel,     ///< after a tap on its explanation page
};

/// The pointer's look: the city's gold ring, or the board's.
enum class Pointer { City, Board };

/// A tutorial, known by its name. It ends after its last step with its closing lines and its explanation panels, and
/// tells the server with its completion command, if it has one.
struct Tutorial {
    std::string_view name;
    Opening opening = Opening::Pointer;
    /// The opening's lines, or the banner's text.
    std::vector<std::string_view> intro = {};
    /// The page of a panel opening.
    Explanation explanation = {};
    std::vector<TutorialStep> steps = {};
    std::vector<std::string_view> closing = {};
    /// Pages read after the closing lines, one tap each.
    std::vector<Explanation> panels = {};
    std::string_view completion = {};
    Pointer pointer = Pointer::City;
    /// The part of the screen that the overlay rings (`btnframe`) while the steps wait for their presses.
    PartOf framed = {};
};

}  // namespace kw::story
