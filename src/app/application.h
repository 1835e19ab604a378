#pragma once

#include <memory>
#include <string>

#include "app/program.h"
#include "core/shell/settings.h"
#include "net/net.h"
#include "platform/device.h"

namespace kw::core {
class Core;
}

namespace kw::ui {
class Art;
class Scene;
}  // namespace kw::ui

namespace kw::app {

struct Features;

/// The whole client but its window: the connection, which outlives a scene reload, and the scene of the moment.
class Application final : public Program {
public:
    /// Builds the scene, which sends its first request. The device's services and the art must outlive this.
    Application(const platform::Device& device, ui::Art& art, core::Settings settings);
    ~Application() override;

    /// Delivers replies, then updates the scene, then replaces the scene if it asked for that.
    void Frame(float seconds) override;

    net::Net& Net() { return net_; }

    // A frame that reloads the scene ends the life of these three.
    ui::Scene& Scene() override;
    core::Core& Core();
    app::Features& Features();

private:
    struct Stage;

    void LoadScene();

    platform::Device device_;
    ui::Art& art_;
    core::Settings settings_;
    net::NetWriter writer_;
    net::Net net_;
    std::unique_ptr<Stage> stage_;
};

}  // namespace kw::app
