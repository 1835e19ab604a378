#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "core/channel/handlers_by_word.h"
#include "core/channel/notices.h"
#include "core/channel/reply.h"
#include "core/channel/send_gate.h"

namespace kw::platform {
class KeyStore;
}

namespace kw::core {

class CommandSender;

/// The account channel, which the start screen and the operator console share: one command in flight at a time.
/// Its commands carry passwords, so only their word is ever logged.
class KWStartManager {
public:
    using ReplyHandler = std::function<void(const Reply&)>;

    KWStartManager(CommandSender& sender, Notices notices) : sender_(sender), notices_(std::move(notices)) {}

    /// Sends "word,arguments". While a command is in flight, any other but "errorinfo" is dropped: that gives false.
    bool SetAction1999(std::string_view word, std::string_view arguments);

    /// From now on every request, the game's commands included, goes to that address.
    void UseServer(std::string address);

    /// A word may have several handlers; they run in the order added, and must live as long as the scene.
    void OnReply(const Words& words, const ReplyHandler& handler) { handlers_.Add(words, handler); }
    std::vector<std::string_view> HandledWords() const { return handlers_.AllWords(); }
    /// From a handler: runs the work once the gate has opened.
    void AfterReply(std::function<void()> work) { afterReply_ = std::move(work); }

    /// Dispatches one reply, then opens the gate if its own command closed it.
    void TestCallBack(const net::ActionResult& result, SendGate::Token closing);

    /// Closed while a command is in flight.
    SendGate issending;
    /// A command of that word got no usable reply. The player has been told, and the gate is open again unless
    /// another command holds it.
    Signal<std::string_view> failed;

private:
    void Fail(std::string_view word, SendGate::Token closing);

    CommandSender& sender_;
    Notices notices_;
    HandlersByWord<ReplyHandler> handlers_;
    std::function<void()> afterReply_;
};

/// Stores the client's version tag, which ends nearly every command of the start screen.
void StoreVersionTag(platform::KeyStore& keys);
std::string VersionTag(const platform::KeyStore& keys);

}  // namespace kw::core
