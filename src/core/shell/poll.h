#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/fwd.h"

namespace kw::core {

class KWGameManager;
struct Game;

/// Sends one command word at an interval, counting only the time in which its screen is shown.
/// It must live as long as the scene: make it a member of the panel.
///     poll_(game, page, "updatelmz", 5, Poll::Repeat::Always)
class Poll {
public:
    enum class Repeat {
        /// Armed from the start, and whatever becomes of its requests.
        Always,
        /// Stopped at first. Sending disarms it, and the reply's handler calls Arm for as long as it should go on.
        /// A lost request, or a handler that throws, arms it again.
        WhenArmed,
    };

    /// `arguments` is asked at each sending.
    Poll(Game& game, ui::Node& screen, std::string word, float seconds, Repeat repeat,
         std::function<std::string()> arguments = {});
    Poll(const Poll&) = delete;
    Poll& operator=(const Poll&) = delete;

    void Arm() { state_ = State::Armed; }
    /// Not even the failure of a request that is still in flight arms it again.
    void Stop() { state_ = State::Stopped; }
    void SetArmed(bool armed) { armed ? Arm() : Stop(); }
    /// Counts on the other poll's timer from now on, for screens that take turns at one pace.
    void ShareTimer(const Poll& other) { elapsed_ = other.elapsed_; }

    bool IsArmed() const { return state_ == State::Armed; }
    /// Neither armed nor waiting for a reply, so a reply that comes now is a late one.
    bool IsStopped() const { return state_ == State::Stopped; }
    /// The seconds counted toward the next sending.
    float Elapsed() const { return *elapsed_; }

private:
    enum class State { Stopped, Armed, Sent };

    void Count(float seconds);

    KWGameManager& channel_;
    const std::string word_;
    const float seconds_;
    const Repeat repeat_;
    const std::function<std::string()> arguments_;
    State state_;
    std::shared_ptr<float> elapsed_ = std::make_shared<float>();
};

}  // namespace kw::core
