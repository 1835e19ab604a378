/*
 * Runs one sample screen at a time over a single connection. Each frame delivers replies, updates
 * the scene and only then changes it, so a callback that asks for another screen is not destroyed
 * while it runs. Loading first drops the pending requests, whose callbacks may point into the old
 * scene.
 */
#include "app/sample/sample_client.h"

#include "app/features.h"
#include "app/sample/account_screens.h"
#include "app/sample/ranking_screen.h"
#include "app/sample/register_screen.h"
#include "base/log.h"
#include "core/shell/screens.h"
#include "core/start/core.h"
#include "ui/art/pictures.h"

namespace kw::app::sample {

// Members are destroyed in reverse order: the features go before the core they were built on, and
// the core before its scene.
struct SampleClient::Stage {
    explicit Stage(ui::Art& art) : scene(art) {}

    ui::Scene scene;
    // Only the register chain leads into the game.
    std::optional<core::Core> core;
    std::optional<Features> features;
};

SampleClient::SampleClient(const platform::Device& device, ui::Art& art, core::Settings settings, Options options)
    : device_(device),
      art_(art),
      settings_(std::move(settings)),
      options_(std::move(options)),
      writer_(settings_.serverAddress, settings_.signingKey),
      net_(writer_, device.clock, {.referenceHost = settings_.referenceHost}),
      sample_{net_, options_, [this](SceneName name) { next_ = name; }} {
    // The actions are registered before the first Load, as the register screen sends a request at
    // once.
    net::sample::RegisterSampleActions(net_, options_.setting);
    writer_.SetUrl();
    Load(options_.scene);
}

SampleClient::~SampleClient() = default;

ui::Scene& SampleClient::Scene() { return stage_->scene; }

void SampleClient::Frame(float seconds) {
    Attempt("Delivering replies", [&] { net_.Update(); });
    Scene().Update(seconds);
    // A reload goes back to the first screen, even if a callback asked for another in this frame.
    if (Scene().ReloadRequested()) next_ = options_.scene;
    // The wish is cleared before loading, so one made during Load is kept for the next frame.
    if (next_) Load(*std::exchange(next_, std::nullopt));
}

void SampleClient::Load(SceneName name) {
    net_.DropPendingRequests();
    stage_ = std::make_unique<Stage>(art_);
    ui::Node& root = Scene().Root();
    root.SetSkin(ui::picture::Background("dawn"));
    switch (name) {
        case SceneName::LoginScene: return root.Add<Login>(sample_).Show();
        case SceneName::RoleScene: return root.Add<Regist>(sample_).Show();
        case SceneName::MainScene: return root.Add<Main>(sample_).Show();
        case SceneName::RankingScene: return root.Add<TestGUI>(sample_).Show();
        case SceneName::RegisterScene: return StartRegisterChain();
    }
}

void SampleClient::StartRegisterChain() {
    // The features take the core's game, so the core is made first.
    core::Game& game = stage_->core.emplace(Scene(), device_, net_, writer_, settings_).game();
    stage_->features.emplace(game);
    game.screens.startgame.Hide();
    RegisterTest& chain = game.screens.pages.Add<RegisterTest>(sample_, game);
    chain.Show();
    Attempt("Registering", [&] { chain.Register(); });
}

}  // namespace kw::app::sample
