#include <CLI/CLI.hpp>

#include "app/application.h"
#include "app/main_loop.h"
#include "app/window.h"
#include "base/log.h"
#include "platform/assets.h"
#include "platform/desktop_browser.h"
#include "platform/keyring.h"
#include "platform/mixer_audio.h"
#include "platform/sqlite_key_store.h"
#include "ui/art/art.h"

namespace {

using namespace kw;

/// A keyring that takes longer is locked or stuck; its password is taken up whenever it comes.
constexpr std::chrono::milliseconds kKeyringWait{300};

struct Options {
    std::string server = "127.0.0.1:9001";
    std::string dataFolder = platform::SqliteKeyStore::DefaultFolder();
    bool verbose = false;
};

void Play(const Options& options) {
    const platform::Assets assets;
    if (!assets.Find("text/kwskillinfo.txt")) throw std::runtime_error("cannot find the assets folder; set KW_ASSETS");
    platform::SqliteKeyStore keys(options.dataFolder);
    ui::Art art(assets);
    app::Window window(art);

    platform::Keyring keyring(std::filesystem::canonical(options.dataFolder));
    platform::MixerAudio audio(assets);
    platform::SystemClock clock;
    platform::SeededRandom random(platform::SeededRandom::FreshSeed());
    platform::DesktopBrowser browser;
    keyring.WaitUntilFetched(kKeyringWait);

    app::Application application({clock, random, keys, keyring, assets, audio, browser}, art, options.server);
    app::MainLoop(application, window).Run();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App line("The client of an online Three Kingdoms strategy and role-playing game.", "kwclient");
    line.add_option("--server", options.server, "The default server: host:port, or an HTTP address")
        ->type_name("ADDRESS")
        ->capture_default_str();
    line.add_option("--data-dir", options.dataFolder, "Where this device's keys are stored")
        ->type_name("DIR")
        ->capture_default_str();
    line.add_flag("--verbose", options.verbose, "Write the debug log to standard error");
    line.set_version_flag("--version", "kwclient " KW_VERSION);
    CLI11_PARSE(line, argc, argv);

    if (options.verbose) SetLogLevel(LogLevel::Debug);
    try {
        Play(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kwclient: {}\n", error.what());
        return 1;
    }
}
