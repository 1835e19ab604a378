/*
 * Keeps one connection while the scene, core and features on top of it are replaced as a set, the
 * Stage. A reload is only looked at after the scene's update has returned, so a scene is never
 * destroyed within its own update.
 */
#include "app/application.h"

#include "app/features.h"
#include "base/log.h"
#include "core/start/core.h"
#include "ui/scene.h"

namespace kw::app {

/// Everything that a scene reload makes anew.
struct Application::Stage {
    explicit Stage(Application& owner)
        : scene(owner.art_),
          core(scene, owner.device_, owner.net_, owner.writer_, owner.settings_),
          features(core.game()) {}

    // The order matters: the core is built on the scene and the features on the core's game, and
    // they are destroyed in reverse.
    ui::Scene scene;
    core::Core core;
    app::Features features;
};

Application::Application(const platform::Device& device, ui::Art& art, core::Settings settings)
    : device_(device),
      art_(art),
      settings_(std::move(settings)),
      writer_(settings_.serverAddress, settings_.signingKey),
      net_(writer_, device.clock, {.referenceHost = settings_.referenceHost}) {
    LoadScene();
}

// Defined here because the unique_ptr needs the complete Stage to delete it.
Application::~Application() = default;

void Application::Frame(float seconds) {
    Attempt("Delivering replies", [&] { net_.Update(); });
    Attempt("Updating the scene", [&] { Scene().Update(seconds); });
    if (Scene().ReloadRequested()) LoadScene();
}

ui::Scene& Application::Scene() { return stage_->scene; }
core::Core& Application::Core() { return stage_->core; }
Features& Application::Features() { return stage_->features; }

void Application::LoadScene() {
    stage_.reset();  // First, as the old core drops every pending request when it goes.
    stage_ = std::make_unique<Stage>(*this);
    Attempt("Starting the game", [&] { Core().Start(); });
}

}  // namespace kw::app
