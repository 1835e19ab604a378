#pragma once

#include <deque>
#include <memory>
#include <string_view>

#include "base/signal.h"
#include "core/shell/poll.h"

namespace kw::core {
struct Message;
}

namespace kw::social {

/// Asks the server for new messages every three seconds, and applies them one a frame.
class Inbox {
public:
    explicit Inbox(core::Game& game);

    void Enqueue(std::shared_ptr<core::Message> message) { newmessage.push_back(std::move(message)); }
    /// Applies the oldest waiting message, if any.
    void NewMessageHand();

    /// A chat message or a friend request has been stored.
    Signal<const core::Message&> stored;
    Signal<const core::Message&> invited;

private:
    void Receive(std::string_view messages);
    void ApplyNotice(const core::Message& notice);
    void Announce(const core::Message& message);

    core::Game& game_;
    core::Poll islistening;
    std::deque<std::shared_ptr<core::Message>> newmessage;
};

}  // namespace kw::social
