/*
 * Builds, starts and ends the game that a test plays. Remember prepares the device, Launch builds
 * the driver on it, and LogIn taps through to the game; whatever goes through Driver, such as Game
 * and Features, needs Launch first. The destructor turns unexpected logged errors into a test
 * failure.
 */
#include "support/client.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "core/shell/identity.h"
#include "core/start/core.h"
#include "drive/canvas.h"
#include "support/client_parts.h"

namespace kw::test {

Client::Client() : Client(std::make_shared<drive::Canvas>()) {}

Client::Client(std::shared_ptr<drive::Canvas> canvas) : parts_(std::make_unique<Parts>()) {
    parts_->canvas = std::move(canvas);
    // The clock lives in the parts on the heap, so this reference stays good when the Client is
    // moved.
    Server().SetClock([&clock = Device().clock] { return clock.NowMillis() / 1000; });
}

Client::Client(Client&&) noexcept = default;

Client::~Client() {
    // A move leaves the old object without parts; its new owner does the reporting.
    if (!parts_) return;
    const std::vector<std::string> errors = Errors();
    if (!parts_->errorsExpected && !errors.empty()) {
        ADD_FAILURE() << errors.size() << " error(s) were logged, first: " << errors.front();
    }
    // A failure added just above counts here too, and so does an exception that is ending the
    // test.
    if (parts_->driver && (testing::Test::HasFailure() || std::uncaught_exceptions() > 0)) {
        fmt::print("{}\n", Describe());
    }
}

sandbox::Login Client::Remember(const Player& player) {
    const sandbox::Login login = Server().Add(player);
    platform::Device device = Device().Services();
    core::Identity identity(device);
    identity.SetServerId(1);
    identity.SetGuestId(login.guestId);
    identity.SetAccount(login.account, login.password);
    device.keys.SetInt("kaichang", 1);  // The opening story has been seen.
    return login;
}

void Client::Launch() {
    // A second launch destroys the earlier driver first, while the device and the server keep
    // their keys and accounts.
    parts_->driver.emplace(Device().Services(), Device().clock, *parts_->canvas, Server().Address());
    // unansweredSeen stays as it is, because the server's count outlives the driver.
    parts_->silent = 0;
    // A request that has timed out is no longer in flight, and its report must not be taken for it.
    Driver().App().Net().errorToReport.Connect([&silent = parts_->silent](const std::string& report) {
        if (report.ends_with("no reply") && silent > 0) --silent;
    });
    Settle();
}

void Client::LogIn() {
    if (IsShown("gonggaoInter")) Tap("GonggaoBack");
    Tap("OnClickLogin");
    if (IsShown("changetip")) Tap("changetip");
    Wait(drive::Driver::kFrameSeconds);
}

void Client::Enter(const Player& player) {
    Remember(player);
    Launch();
    LogIn();
    Server().TakeReceived();
}

void Client::ExpectErrors() { parts_->errorsExpected = true; }

std::vector<std::string> Client::Errors() {
    // The log listener takes the same lock, so a line logged on another thread cannot disturb the
    // copy.
    const std::scoped_lock lock(parts_->errorsMutex);
    return parts_->errors;
}

sandbox::Server& Client::Server() { return parts_->server; }
core::Game& Client::Game() { return Driver().App().Core().game(); }
app::Features& Client::Features() { return Driver().App().Features(); }
platform::MemoryDevice& Client::Device() { return parts_->device; }

drive::Driver& Client::Driver() {
    if (!parts_->driver) throw std::logic_error("the game has not been launched");
    return *parts_->driver;
}

Client Enter(const Player& player) {
    Client client;
    client.Enter(player);
    return client;
}

Client StartScreen() {
    Client client;
    client.Launch();
    return client;
}

}  // namespace kw::test
