#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "core/shell/game.h"
#include "sandbox/server.h"
#include "ui/geometry.h"

namespace kw::app {
struct Features;
}

namespace kw::drive {
class Canvas;
class Driver;
}  // namespace kw::drive

namespace kw::platform {
struct MemoryDevice;
}

namespace kw::ui {
class Node;
}

namespace kw::test {

using sandbox::Player;

/// The whole game on a device in memory, with a sandbox server of its own. Its random numbers are seeded, and its clock
/// (the server's too) starts at noon on Friday 2024-03-15 and moves only with the frames.
///
/// A target is a node's name or "text:" and a label's exact text; "#K" after either picks the K-th shown match.
/// What cannot be done throws, which ends the test as failed. So does any logged error, unless ExpectErrors was called.
/// A failed test prints what was on the screen.
class Client {
public:
    using Where = std::source_location;

    /// A fresh device on which the game has not been started: see Enter and StartScreen below.
    Client();
    explicit Client(std::shared_ptr<drive::Canvas> canvas);
    Client(Client&&) noexcept;
    ~Client();

    // Getting in.

    /// Registers the player, and makes this a device that has played as them.
    sandbox::Login Remember(const Player& player);
    /// Starts the game, or quits and starts it again on the same device.
    void Launch();
    /// From the login panel into the game.
    void LogIn();
    /// Remember, Launch and LogIn; then forgets what was sent.
    void Enter(const Player& player);

    // Playing. Each of these also delivers the replies that it causes, and the replies that those cause.

    void Tap(std::string_view target, Where where = Where::current());
    void TapAt(ui::Point position);
    /// Replaces the text of an input field.
    void Type(std::string_view target, std::string text, Where where = Where::current());
    /// Moves the pointer from the target's centre by that much, and rests before it lets go, so nothing glides on.
    void Drag(std::string_view target, ui::Point by, Where where = Where::current());
    /// The same, to the centre of another target.
    void DragTo(std::string_view target, std::string_view destination, Where where = Where::current());
    void Hold(std::string_view target, double seconds = 1, Where where = Where::current());
    /// A game command through the send gate; gives what the gate answered.
    bool Send(std::string_view word, std::string_view arguments = {});
    void Wait(double seconds);
    void WaitUntil(const std::function<bool()>& done, double limitSeconds = 60, Where where = Where::current());
    void WaitUntilShown(std::string_view target, double limitSeconds = 60, Where where = Where::current());
    /// Has the server close the connection, and runs the frames in which the game notices.
    void DropConnection();

    /// Leaves the replies undelivered, to look at the game while it waits.
    void TapOnly(std::string_view target, Where where = Where::current());
    /// Delivers every reply that is on its way. It does not wait for a Reply::Silence().
    void Settle();

    // Looking. Texts come without their colour tags.

    /// Whether a shown label, or a tip that waits its turn, reads exactly so.
    bool Shows(std::string_view text);
    bool ShowsPart(std::string_view part);
    /// The centre tips, floating tips and system messages that wait their turn.
    std::vector<std::string> QueuedTips();
    bool IsShown(std::string_view target) { return Count(target) > 0; }
    int Count(std::string_view target);
    /// What the target reads; for a button or a row, its first label that has a text.
    std::string Text(std::string_view target, Where where = Where::current());
    /// The same for every shown match.
    std::vector<std::string> Texts(std::string_view target);
    ui::Node& Find(std::string_view target, Where where = Where::current());
    /// What is wrong with the layout of the screen.
    std::vector<std::string> Lint();
    /// The names that can be tapped and the texts that can be read.
    std::string Describe();
    void Screenshot(const std::string& file);

    /// The commands that the server got since the last call, as on the wire: "word,arguments".
    /// Leaves out what runs behind every screen: "listeningmsg", "posclick" and "shoucheng".
    std::vector<std::string> Sent();
    std::vector<std::string> SentWithPolls();

    /// From now on a logged error does not fail the test.
    void ExpectErrors();
    std::vector<std::string> Errors();

    // Behind the screen. A scene reload ends the life of what Game and Features gave.

    sandbox::Server& Server();
    core::Game& Game();
    app::Features& Features();         // app/features.h
    platform::MemoryDevice& Device();  // platform/memory_device.h: clock, keys, sounds played, addresses opened
    drive::Driver& Driver();           // drive/driver.h: single frames and raw pointer input

private:
    struct Parts;

    void Press(std::string_view target, Where where, const std::function<ui::Point(ui::Point)>& whileDown);
    std::vector<std::string> Readable();

    std::unique_ptr<Parts> parts_;
};

/// A client that has logged in as the player and is at the hub.
Client Enter(const Player& player = Player());
/// A fresh device at the choice of a server.
Client StartScreen();

}  // namespace kw::test
