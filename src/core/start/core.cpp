/*
 * Creates the long-lived objects of the game, wires them together and owns them for as long as the
 * Core lives. Network events and clicks are led to the session, the start channel and the sound,
 * and a callback on the scene's root drives the sender and the waiting commands each frame.
 * Construction only connects things; Start then sets the server choice and the opening going.
 */
#include "core/start/core.h"

#include "core/channel/command_sender.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/battle_port.h"
#include "core/shell/click_log.h"
#include "core/shell/navigator.h"
#include "core/shell/popup_guard.h"
#include "core/shell/ranking_allowance.h"
#include "core/shell/screens.h"
#include "core/shell/session.h"
#include "core/shell/settings.h"
#include "core/shell/signals.h"
#include "core/shell/sound_manager.h"
#include "core/shell/tips.h"
#include "core/shell/tutorial_port.h"
#include "core/start/game_entry.h"
#include "core/start/kw_start_manager.h"
#include "core/start/login_panel.h"
#include "core/start/opening.h"
#include "core/start/server_choice.h"
#include "core/state/kw_manager.h"
#include "net/net.h"
#include "platform/device.h"
#include "ui/scene.h"
#include "ui/widgets/boxes.h"

namespace kw::core {

struct Core::Parts {
    // The initializers run in the order of the member declarations below, and many take references
    // to earlier members. Before moving a member, check what its constructor is given.
    Parts(ui::Scene& scene, platform::Device& device, net::Net& net, net::NetWriter& writer, const Settings& settings)
        : state(device.clock, device.assets),
          screens(scene.Root(), state, signals),
          tips(scene, screens.tips, state, guard, signals),
          sound(device),
          session(scene, screens.alerts, device),
          rankings(device.clock),
          sender(net),
          channel(sender, state, PlayerNotices(), [this] { return guard.IsFriendInterActive(); }),
          start(sender, PlayerNotices()),
          game{device, scene,   state,    channel,  start,    screens, tips,      guard,
               sound,  session, rankings, settings, tutorial, battle,  navigator, signals},
          clicks(scene, device.clock, channel),
          opening(screens.startgame),
          entry(game, sender),
          login(screens.startgame, game, entry),
          servers(screens.startgame, game, writer, login) {
        net.connectionLost.Connect(lifetime, [this] { session.Diaoxian(); });
        net.errorToReport.Connect(lifetime,
                                  [this](const std::string& text) { start.SetAction1999("errorinfo", text); });
        scene.clicked.Connect(lifetime, [this] { sound.ClickSound(); });
        // The callback belongs to the root, not to one screen, so sending goes on whichever screen
        // is shown.
        scene.Root().EachFrame(lifetime.Bind([this](float) {
            sender.Update();
            channel.SendWaiting();
        }));
    }

    // Called while the members are still being built. The callbacks capture `this` and reach
    // `tips` and `session`, which are declared before the two channels that receive them.
    Notices PlayerNotices() {
        return {.centreTip = [this](std::string_view text) { tips.Add(text); },
                .floatingTip = [this](std::string_view text) { tips.AddFloating(text); },
                .modalTip = [this](std::string_view text) { tips.SetTip(text); },
                .loginLost = [this] { session.Diaoxian(); }};
    }

    TutorialPort tutorial;
    BattlePort battle;
    Navigator navigator;
    Signals signals;
    PopupGuard guard;
    KWManager state;
    Screens screens;
    Tips tips;
    SoundManager sound;
    Session session;
    RankingAllowance rankings;
    CommandSender sender;
    KWGameManager channel;
    KWStartManager start;
    // Gathers the parts above for the features. The entry, login and server parts below take it
    // whole, so it must come before them.
    Game game;

    ClickLog clicks;
    Opening opening;
    GameEntry entry;
    LoginPanel login;
    ServerChoice servers;
    // Declared last, so it is destroyed first, before the parts that the callbacks tied to it use.
    Lifetime lifetime;
};

// The address is filled in after the parts are built, so their constructors can't count on it. One
// that is already set is kept.
Core::Core(ui::Scene& scene, platform::Device& device, net::Net& net, net::NetWriter& writer, const Settings& settings)
    : parts_(std::make_unique<Parts>(scene, device, net, writer, settings)) {
    // The address of a chosen server outlives the scene.
    if (writer.initurl.empty()) writer.initurl = settings.serverAddress;
}

// Defined here because the unique pointer needs the complete Parts to destroy it.
Core::~Core() = default;

Game& Core::game() { return parts_->game; }

void Core::Start() {
    parts_->servers.Start();
    parts_->opening.KaichangDonghuaBofang();
}

// Joins the names from the three port sets; an empty result means that every port in them has been
// connected.
std::vector<std::string_view> Core::UnconnectedPorts() const {
    std::vector<std::string_view> names;
    for (const PortSet* ports : std::array<const PortSet*, 3>{&parts_->tutorial, &parts_->battle, &parts_->navigator}) {
        std::ranges::copy(ports->Unconnected(), std::back_inserter(names));
    }
    return names;
}

}  // namespace kw::core
