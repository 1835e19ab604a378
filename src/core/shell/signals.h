#pragma once

#include "base/signal.h"

namespace kw::core {

/// Events that any number of features may follow. For "a screen was shown", watch its root in `Screens`;
/// for a reply, add a handler to the channel: a word may have several.
struct Signals {
    /// The whole state has arrived and the city is about to show.
    Signal<> gameEntered;
    /// The poll for chat messages should run, or stop.
    Signal<bool> messagePolling;

    /// The exploration map has been shown for a new map, which should now be built.
    Signal<> mapOpened;

    /// The dungeon-team screen is taking over the city, so every other page of `kwgame` should hide.
    Signal<> teamScreenOpening;

    /// The centre banner has faded out.
    Signal<> centreBannerFaded;
    /// The battle banner has faded out, so the playback may go on.
    Signal<> battleBannerFaded;

    /// The resource bar should be redrawn.
    Signal<> resourcesChanged;
    /// The item bag should be redrawn, if it is open.
    Signal<> bagChanged;
    /// The shop, event, talent and guide-task badges should be checked again.
    Signal<> badgesStale;
    /// The friends badge should be checked again.
    Signal<> friendsBadgeStale;
};

}  // namespace kw::core
