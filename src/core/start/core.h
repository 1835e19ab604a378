#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/shell/game.h"

namespace kw::net {
class Net;
class NetWriter;
}  // namespace kw::net

namespace kw::core {

/// The whole game core of one scene: state, channels, shell and start screen.
///
/// Build it on an empty scene, build the features on `game()`, then call `Start`. Its frame work hangs on the
/// scene; the owner steps `Net` and the scene. Destroy the features before it. Replies that come later are dropped.
class Core {
public:
    Core(ui::Scene& scene, platform::Device& device, net::Net& net, net::NetWriter& writer, const Settings& settings);
    ~Core();

    Game& game();

    /// Asks for the current server and plays the opening.
    void Start();

    /// The ports that no feature has connected.
    std::vector<std::string_view> UnconnectedPorts() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace kw::core
