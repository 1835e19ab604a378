/*
 * Starts the real program as a child process and judges it from outside: by its output and exit
 * code, and by what a sandbox server hears. The first test gives it settings under which it cannot
 * start. The second runs it on a private X server, with clicks and keys sent by xdotool. As that
 * window runs in real time, actions are repeated until the server has heard their effect.
 */
#include <gmock/gmock.h>

#include <thread>

#include "base/text.h"
#include "drive/driver.h"
#include "support/child_process.h"
#include "support/client.h"
#include "support/temporary_folder.h"

namespace kw::test {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using Words = std::vector<std::string>;

/// The real program, cut off from the machine's own display, sound and keyring. Its log joins its output.
ChildProcess Kwclient(std::string_view settings, const std::string& server, const std::string& dataFolder) {
    // The settings come after the unset, so a test can put a display of its own back. exec
    // replaces the shell, so signals reach the program itself and its exit code is the one
    // returned. The second "sh" fills $0 and keeps the program as the first argument.
    const std::string script = fmt::format(
        "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; export SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8 "
        "DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null {}; exec \"$@\" 2>&1",
        settings);
    return ChildProcess({"sh", "-c", script, "sh", Program("kwclient"), "--server", server, "--data-dir", dataFolder});
}

TEST(Kwclient, SaysInOneLineWhyItCannotStart) {
    const TemporaryFolder data;
    const struct {
        std::string settings, dataFolder, reason;
    } cases[]{{"", data.Path(), "no display"},
              {"DISPLAY=:59000", data.Path(), "cannot open a window"},
              {"", data.Write("a-file", ""), "cannot use the data folder"},
              {"KW_ASSETS=/nowhere", data.Path(), "assets"}};
    for (const auto& [settings, dataFolder, reason] : cases) {
        // The reason must be the first line and the only one: the next read finds the output at
        // its end, and the exit code is 1.
        ChildProcess client = Kwclient(settings, "127.0.0.1:1", dataFolder);
        EXPECT_THAT(client.ReadLine(), HasSubstr(reason));
        EXPECT_EQ(client.ReadLine(), "");
        EXPECT_EQ(client.Wait(), 1);
    }
}

/// An X server of the test's own, on which the game's window has the screen's own size.
class Desktop {
public:
    const std::string& Display() const { return display_; }

    void Click(ui::Point at) const {
        // %1 is the first window that the search found, and the point counts from that window's
        // corner. --sync waits for the window to appear.
        Do({"search", "--sync", "--onlyvisible", "--class", "kwclient", "windowfocus", "mousemove", "--window", "%1",
            fmt::format("{:.0f}", at.x), fmt::format("{:.0f}", at.y), "click", "1"});
    }

    void Do(const Words& action) const {
        // The timeout ends a search for a window that does not come, which then counts as a
        // failure.
        Words command{"env", "DISPLAY=" + display_, "LC_ALL=C.UTF-8", "timeout", "60", "xdotool"};
        command.insert(command.end(), action.begin(), action.end());
        if (ChildProcess(command).Wait() != 0) throw std::runtime_error("failed: " + Join(command, " "));
    }

private:
    // The server picks a free display number and writes it to its output. It must be declared
    // before display_, which reads that line.
    ChildProcess server_{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x1080x24"}};
    std::string display_ = ":" + server_.ReadLine();
};

/// The window runs in real time and may not be ready, so the action is repeated until the server hears that text.
bool RepeatUntilHeard(sandbox::Server& server, std::string_view text, const std::function<void()>& action) {
    const auto heard = [&](const sandbox::Command& command) { return Contains(command.text, text); };
    for (int tries = 0; tries < 20; ++tries) {
        action();
        // Up to 20 looks, 25 ms apart, give an action half a second to take effect; 20 tries make
        // about ten seconds besides the actions themselves.
        for (int waits = 0; waits < 20; ++waits) {
            if (std::ranges::any_of(server.Received(), heard)) return true;
            std::this_thread::sleep_for(25ms);
        }
    }
    return false;
}

TEST(Kwclient, ANewPlayerLogsInByRealClicksAndTypesAChineseName) {
    // A twin without a window tells where things are.
    auto twin = StartScreen();
    // Asks the twin for a place on the page it shows now, so the twin has to be tapped forward
    // before the next page's targets are looked up.
    const auto place = [&](std::string_view target) { return twin.Driver().TakeAim(target).centre; };
    const ui::Point start = place("OnClickStartGame");
    twin.Tap("OnClickStartGame");
    const ui::Point login = place("OnClickLogin");
    twin.Tap("OnClickLogin");

    const Desktop desktop;
    sandbox::Server server;
    const TemporaryFolder data;
    ChildProcess client =
        Kwclient("SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 DISPLAY=" + desktop.Display(),
                 server.Address(), data.Path());

    ASSERT_TRUE(RepeatUntilHeard(server, "login,", [&] {
        desktop.Click(start);
        desktop.Click(login);
    }));
    ASSERT_TRUE(RepeatUntilHeard(server, "常山赵云", [&] {
        desktop.Click(place("createinput"));
        // Clears what an earlier try may have left in the field, at up to one character a round,
        // or the name would be typed twice.
        desktop.Do({"key", "--repeat", "8", "End", "BackSpace"});
        desktop.Do({"type", "--delay", "300", "常山赵云"});
        desktop.Click(place("CreateSure"));
    }));
    // Nothing more to do but wait: the client sends this by itself once the player has been
    // created.
    EXPECT_TRUE(RepeatUntilHeard(server, "init,", [] {}));

    client.Signal(SIGTERM);
    // The program must end in an orderly way on SIGTERM, with code 0.
    EXPECT_EQ(client.Wait(), 0);
}

}  // namespace
}  // namespace kw::test
