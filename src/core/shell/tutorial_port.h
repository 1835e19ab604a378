#pragma once

#include "core/shell/port.h"

namespace kw::core {

/// What the other features ask of the tutorials; story/ connects it.
/// Whether a tutorial is showing is `screens.yindao`'s to tell.
struct TutorialPort : PortSet {
    /// Shows the overlay to a player below level 30.
    Port<void()> OpenYindao{*this, "OpenYindao"};
    Port<void()> CloseYindao{*this, "CloseYindao"};
    /// Starts the tutorial of that name.
    Port<void(std::string_view name)> InitAyindao{*this, "InitAyindao"};
    /// Queues the narration of the player's current step.
    Port<void()> YindaoSwitch{*this, "YindaoSwitch"};
    /// The general that a drag tutorial asked for was dropped on a slot.
    Port<void()> TuoZhaiOverAction{*this, "TuoZhaiOverAction"};

    /// Shows the overlay and starts the tutorial of that name.
    void Start(std::string_view name) const {
        OpenYindao();
        InitAyindao(name);
    }
};

}  // namespace kw::core
