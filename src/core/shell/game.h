#pragma once

namespace kw::platform {
struct Device;
}

namespace kw::ui {
class Scene;
}

namespace kw::core {

class KWGameManager;
class KWManager;
class KWStartManager;
class PopupGuard;
class RankingAllowance;
class Screens;
class Session;
class SoundManager;
class Tips;
struct BattlePort;
struct Navigator;
struct Settings;
struct Signals;
struct TutorialPort;

/// What every panel is given. Include the header of each member that you use, and no other.
struct Game {
    platform::Device& device;    // platform/device.h
    ui::Scene& scene;            // ui/scene.h
    KWManager& state;            // core/state/kw_manager.h: the player's state
    KWGameManager& channel;      // core/channel/kw_game_manager.h: game commands and their replies
    KWStartManager& start;       // core/start/kw_start_manager.h: account and operator commands
    Screens& screens;            // core/shell/screens.h: where pages and pop-ups go
    Tips& tips;                  // core/shell/tips.h
    PopupGuard& guard;           // core/shell/popup_guard.h
    SoundManager& sound;         // core/shell/sound_manager.h
    Session& session;            // core/shell/session.h: disconnect, log-out, the stored identity
    RankingAllowance& rankings;  // core/shell/ranking_allowance.h
    const Settings& settings;    // core/shell/settings.h

    // Calls to features that are built on the caller.
    TutorialPort& tutorial;  // core/shell/tutorial_port.h
    BattlePort& battle;      // core/shell/battle_port.h
    Navigator& navigator;    // core/shell/navigator.h
    Signals& signals;        // core/shell/signals.h
};

}  // namespace kw::core
