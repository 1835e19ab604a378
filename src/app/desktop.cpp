/*
 * Turns a command line into a running client window. The constructor registers options that write
 * straight into members, so these hold the defaults until Run parses the line. Play then makes the
 * platform services, art and window as locals and hands the services, art and settings to the
 * caller's launch function, which returns the program for the main loop to drive.
 */
#include "app/desktop.h"

#include <CLI/CLI.hpp>

#include "app/main_loop.h"
#include "app/window.h"
#include "base/log.h"
#include "platform/assets.h"
#include "platform/desktop_browser.h"
#include "platform/keyring.h"
#include "platform/mixer_audio.h"
#include "platform/sqlite_key_store.h"
#include "ui/art/art.h"

namespace kw::app {
namespace {

/// A keyring that takes longer is locked or stuck; its password is taken up whenever it comes.
constexpr std::chrono::milliseconds kKeyringWait{300};

}  // namespace

Desktop::Desktop(CLI::App& line)
    : line_(line),
      settings_{.serverAddress = "127.0.0.1:9001"},
      dataFolder_(platform::SqliteKeyStore::DefaultFolder()) {
    line.add_option("--server", settings_.serverAddress, "The default server: host:port, or an HTTP address")
        ->type_name("ADDRESS")
        ->capture_default_str();
    line.add_option("--data-dir", dataFolder_, "Where this device's keys are stored")
        ->type_name("DIR")
        ->capture_default_str();
    // The environment variable counts only when the option is not given.
    line.add_option("--signing-key", settings_.signingKey, "The key that signs requests, if the server has one")
        ->envname("KW_SIGNING_KEY");
    line.add_option("--reference-host", settings_.referenceHost, "A host whose address tells IPv4 from IPv6 networks");
    // With the delimiter, "7,9" is read as two ids.
    line.add_option("--moderators", settings_.moderatorIds, "The ids of the players who may delete comments")
        ->delimiter(',');
    line.add_flag("--verbose", verbose_, "Write the debug log to standard error");
    line.set_version_flag("--version", line.get_name() + " " KW_VERSION);
}

int Desktop::Run(int argc, char** argv, const Launch& launch) {
    // This macro returns from Run by itself on a bad line, and also after --help or --version, so
    // nothing is opened in those cases.
    CLI11_PARSE(line_, argc, argv);
    if (verbose_) SetLogLevel(LogLevel::Debug);
    try {
        Play(launch);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", line_.get_name(), error.what());
        return 1;
    }
}

void Desktop::Play(const Launch& launch) const {
    const platform::Assets assets;
    // Looking for one known file stops the start with a clear message before any window opens.
    if (!assets.Find("text/kwskillinfo.txt")) throw std::runtime_error("cannot find the assets folder; set KW_ASSETS");
    platform::SqliteKeyStore keys(dataFolder_);
    ui::Art art(assets);
    Window window(art);

    // canonical throws if the folder does not exist. It also gives one folder the same path
    // however it was spelled on the command line.
    platform::Keyring keyring(std::filesystem::canonical(dataFolder_));
    platform::MixerAudio audio(assets);
    platform::SystemClock clock;
    platform::SeededRandom random(platform::SeededRandom::FreshSeed());
    platform::DesktopBrowser browser;
    // Waiting before the launch means that a password which comes in time is there when the
    // program starts.
    keyring.WaitUntilFetched(kKeyringWait);

    // The program is made last and so destroyed first, while the services and art that it was
    // given still exist.
    const auto program = launch({clock, random, keys, keyring, assets, audio, browser}, art, settings_);
    MainLoop(*program, window).Run();
}

}  // namespace kw::app
