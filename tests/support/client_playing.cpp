/*
 * Plays the game through pointer input, typing, commands and passing time. Settle is called
 * between the steps and delivers replies until only requests that will stay unanswered remain.
 * Waits are counted in game frames, while real time only limits how long Settle and DropConnection
 * hold out. Tap, Drag and Hold share Press and differ in what happens while the pointer is down.
 */
#include <thread>

#include "core/channel/kw_game_manager.h"
#include "support/client_parts.h"
#include "ui/scene.h"

namespace kw::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Only a fault takes this long, even under the sanitizers on a busy machine.
constexpr auto kPatience = 20s;
constexpr auto kGlance = 1ms;
constexpr int kDragSteps = 8;
constexpr double kRestSeconds = 0.4;

// Rounds up to whole frames; the small slack keeps a quotient such as 3.0000001 at 3 frames, while
// 2.5 still gives 3.
int FramesIn(double seconds) { return static_cast<int>(std::ceil(seconds / drive::Driver::kFrameSeconds - 1e-3)); }

}  // namespace

void Client::Settle() {
    const net::Net& net = Driver().App().Net();
    // A reload drops every request, the silent ones too.
    if (parts_->scene.expired()) {
        parts_->scene = Game().scene.Root().Life().Watcher();
        parts_->silent = 0;
    }
    if (net.RequestsInFlight() == 0) return;
    for (const auto deadline = Clock::now() + kPatience; Clock::now() < deadline; Driver().Deliver(kGlance)) {
        const int unanswered = Server().Unanswered();
        // Adds only the growth since the last look: a server count that goes from 2 to 3 adds one
        // silent request.
        parts_->silent += unanswered - std::exchange(parts_->unansweredSeen, unanswered);
        // Silent requests can also leave the flight, and a count above those in flight would never
        // meet the test below.
        parts_->silent = std::min(parts_->silent, net.RequestsInFlight());
        // With three in flight and one silent the loop goes on; once the other two are answered,
        // one equals one and it ends.
        if (parts_->silent == net.RequestsInFlight()) return;
    }
    throw std::runtime_error("the replies never came to an end");
}

void Client::Wait(double seconds) {
    Settle();
    // Settling after every single frame lets a reply arrive before the next frame runs, however
    // slow the machine is.
    for (int left = FramesIn(seconds); left > 0; --left) {
        Driver().Frames(1);
        Settle();
    }
}

void Client::WaitUntil(const std::function<bool()>& done, double limitSeconds, Where where) {
    Settle();
    // The condition is tested before the limit, so one that comes true in the last frame still
    // passes, and a limit of 0 tests it once.
    for (int left = FramesIn(limitSeconds); !done(); --left) {
        if (left == 0)
            At(where, [&] { throw drive::DriveError(fmt::format("still waiting after {} s", limitSeconds)); });
        Wait(drive::Driver::kFrameSeconds);
    }
}

void Client::WaitUntilShown(std::string_view target, double limitSeconds, Where where) {
    WaitUntil([&] { return IsShown(target); }, limitSeconds, where);
}

void Client::TapOnly(std::string_view target, Where where) {
    At(where, [&] { Driver().Tap(target); });
}

void Client::Tap(std::string_view target, Where where) { Press(target, where, std::identity()); }

void Client::TapAt(ui::Point position) {
    Driver().Press(position);
    Settle();
    Driver().Release(position);
    Settle();
}

/// `whileDown` gets the place of the press and gives that of the release.
void Client::Press(std::string_view target, Where where, const std::function<ui::Point(ui::Point)>& whileDown) {
    At(where, [&] {
        Settle();
        // Aims only after settling, since a late reply may move the target or cover it.
        const auto [centre, obstacle] = Driver().TakeAim(target);
        if (!obstacle.empty()) throw drive::DriveError(fmt::format("{} is covered by {}", target, obstacle));
        Driver().Press(centre);
        Settle();
        Driver().Release(whileDown(centre));
        Settle();
    });
}

void Client::Drag(std::string_view target, ui::Point by, Where where) {
    Press(target, where, [&](ui::Point from) {
        // The step is a float so that the division keeps its fraction: a drag by 80 moves to 10,
        // 20 and so on up to 80.
        for (float step = 1; step <= kDragSteps; ++step) {
            Driver().Move(from + by * (step / kDragSteps));
            Settle();
        }
        Wait(kRestSeconds);
        return from + by;
    });
}

void Client::DragTo(std::string_view target, std::string_view destination, Where where) {
    const ui::Point from = At(where, [&] { return Driver().TakeAim(target).centre; });
    // Both centres are measured before the press, so a destination that moves during the drag is
    // not followed.
    Drag(target, Find(destination, where).Bounds().Centre() - from, where);
}

void Client::Hold(std::string_view target, double seconds, Where where) {
    Press(target, where, [&](ui::Point at) {
        Wait(seconds);
        return at;
    });
}

void Client::Type(std::string_view target, std::string text, Where where) {
    At(where, [&] { Driver().Type(target, std::move(text)); });
    Settle();
}

bool Client::Send(std::string_view word, std::string_view arguments) {
    const bool sent = Game().channel.SetAction2000(word, arguments);
    Settle();
    return sent;
}

void Client::DropConnection() {
    Server().DropConnections();
    // The close arrives in real time, so the loop sleeps instead of running frames.
    const auto deadline = Clock::now() + kPatience;
    while (Driver().App().Net().IsConnected() && Clock::now() < deadline) std::this_thread::sleep_for(kGlance);
    Driver().Deliver(kPatience);
    Wait(drive::Driver::kFrameSeconds);
}

}  // namespace kw::test
