/*
 * Fills the sample's options from the command line and starts the sample client through the shared
 * desktop, which adds its common options to the same parser. An option that is not given keeps the
 * default from its struct.
 */
#include <CLI/CLI.hpp>

#include "app/desktop.h"
#include "app/sample/sample_client.h"

int main(int argc, char** argv) {
    using namespace kw::app::sample;

    // Only these screens can come first; the role and main screens follow a login.
    const std::map<std::string, SceneName> scenes{
        {"login", SceneName::LoginScene}, {"ranking", SceneName::RankingScene}, {"register", SceneName::RegisterScene}};
    Options options;
    CLI::App line("The sample client of the network layer. It needs a server of the sample protocol.", "kwsample");
    line.add_option("--scene", options.scene, "The first screen")->transform(CLI::CheckedTransformer(scenes));
    line.add_option("--ranking-http", options.rankingHttp, "The ranking service over HTTP")->capture_default_str();
    line.add_option("--ranking-socket", options.rankingSocket, "The ranking service's host:port")
        ->capture_default_str();
    // The leading ! turns the flag round: giving it sets useCustomAction to false.
    line.add_flag("!--named-ranking", options.useCustomAction, "Ask for the ranking without protocol buffers");
    line.add_option("--password-key", options.setting.ClientPasswordKey, "The key that enciphers the password")
        ->envname("KW_PASSWORD_KEY");
    return kw::app::Desktop(line).Run(argc, argv, [&](const auto& device, auto& art, const auto& settings) {
        return std::make_unique<SampleClient>(device, art, settings, options);
    });
}
