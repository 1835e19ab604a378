/*
 * Adds up the frame times of a screen while armed, and asks the channel to send the word when the
 * interval is full. A sending that succeeds in `WhenArmed` mode moves the state on to Sent, where
 * counting rests until a failure or a call to Arm.
 */
#include "core/shell/poll.h"

#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "ui/node.h"

namespace kw::core {
namespace {

// A sum of frame times falls a little short of the interval that it stands for.
constexpr float kSlackSeconds = 0.001f;

}  // namespace

Poll::Poll(Game& game, ui::Node& screen, std::string word, float seconds, Repeat repeat,
           std::function<std::string()> arguments)
    : channel_(game.channel),
      word_(std::move(word)),
      seconds_(seconds),
      repeat_(repeat),
      arguments_(std::move(arguments)),
      state_(repeat == Repeat::Always ? State::Armed : State::Stopped) {
    screen.EachFrame([this](float frameSeconds) { Count(frameSeconds); });
    channel_.OnFailure(word_, [this] {
        if (state_ == State::Sent) Arm();
    });
}

void Poll::Count(float seconds) {
    if (!IsArmed()) return;
    *elapsed_ += seconds;
    // With 5 seconds as the interval, a sum of 4.9995 is enough, since the limit is 4.999.
    if (*elapsed_ < seconds_ - kSlackSeconds) return;
    *elapsed_ = 0;
    const bool sent = channel_.SetAction2000(word_, arguments_ ? arguments_() : "");
    // If the channel gives false the poll stays armed, and tries again after a full interval.
    if (sent && repeat_ == Repeat::WhenArmed) state_ = State::Sent;
}

}  // namespace kw::core
