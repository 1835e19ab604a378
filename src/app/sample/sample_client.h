#pragma once

#include <memory>
#include <optional>

#include "app/program.h"
#include "app/sample/sample.h"
#include "core/shell/settings.h"
#include "platform/device.h"

namespace kw::ui {
class Art;
}

namespace kw::app::sample {

/// The network layer's sample client: one connection, and the scene of one sample screen at a time.
class SampleClient final : public Program {
public:
    SampleClient(const platform::Device& device, ui::Art& art, core::Settings settings, Options options);
    ~SampleClient() override;

    void Frame(float seconds) override;
    ui::Scene& Scene() override;
    net::Net& Net() { return net_; }

private:
    struct Stage;

    void Load(SceneName name);
    void StartRegisterChain();

    platform::Device device_;
    ui::Art& art_;
    core::Settings settings_;
    Options options_;
    net::NetWriter writer_;
    net::Net net_;
    Sample sample_;
    std::optional<SceneName> next_;
    std::unique_ptr<Stage> stage_;
};

}  // namespace kw::app::sample
