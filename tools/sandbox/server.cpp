/*
 * Requests from the listener's thread and calls from the server's users meet in one Parts object.
 * Serve decodes a payload, turns away a bad signature, counts a heartbeat, and logs what remains
 * before Answer finds its reply. Answer takes a queued or standing override if the word has one,
 * else asks the realm, and then lets the hook change the result. The public methods that read or
 * change the log, the counters, the overrides, the clock or the accounts hold the mutex that Serve
 * holds.
 */
#include "sandbox/server.h"

#include <fmt/format.h>

#include <ctime>
#include <deque>
#include <map>
#include <mutex>
#include <utility>

#include "sandbox/listener.h"
#include "sandbox/realm.h"
#include "sandbox/wire.h"

namespace kw::sandbox {
namespace {

constexpr int kBadSignature = 10001;
constexpr int kZones = 2;

}  // namespace

struct Server::Parts {
    explicit Parts(int port) : listener(port, kZones) {}

    std::string Address(bool http, int zone = 1) const {
        return fmt::format(fmt::runtime(http ? "http://127.0.0.1:{}/" : "127.0.0.1:{}"), listener.Port(zone));
    }

    // Queued replies go first, in the order they were added, then the standing one. After Once(A),
    // Once(B) and Always(C), the word gets A, B, C, C. The lookup in `once` leaves an empty queue
    // behind for a new word, so the test is for emptiness, not presence.
    std::optional<Reply> TakeOverride(const std::string& word) {
        if (auto& queue = once[word]; !queue.empty()) {
            Reply reply = std::move(queue.front());
            queue.pop_front();
            return reply;
        }
        const auto found = always.find(word);
        return found == always.end() ? std::nullopt : std::optional(found->second);
    }

    // The caller must hold the mutex. An override keeps the command from the realm, so the
    // accounts stay as they were, but the hook still sees the reply.
    Reply Answer(const Command& command, Peer peer) {
        std::optional<Reply> reply = TakeOverride(command.Word());
        // An HTTP connection does not stand for one client.
        if (!reply) {
            reply = realm.Answer(command, peer.http ? 0 : peer.connection, now(),
                                 {Address(peer.http, 1), Address(peer.http, 2)});
        }
        // A copy, as the hook may replace itself.
        if (const Hook running = hook) running(command, *reply);
        return *reply;
    }

    std::optional<std::string> Serve(Peer peer, std::string_view payload) {
        const Request request = DecodeRequest(payload);
        const std::lock_guard lock(mutex);
        // Checked before the heartbeat, so a badly signed heartbeat counts as refused. A refused
        // request never reaches the log or the hook.
        if (!request.signedWell) {
            ++refused;
            return Reply::HeadStatus(kBadSignature, "签名错误").Bytes(request.command, request.messageId);
        }
        if (request.command.action == kHeartbeatAction) {
            ++heartbeats;
            return std::nullopt;
        }
        // Logged before the reply is made, so a hook that calls Received finds the current command
        // at the end.
        received.push_back(request.command);
        received.back().zone = peer.zone;
        auto bytes = Answer(request.command, peer).Bytes(request.command, request.messageId);
        if (!bytes) ++unanswered;
        return bytes;
    }

    // Recursive, so that a hook may call the server.
    std::recursive_mutex mutex;
    Realm realm;
    std::function<std::int64_t()> now = [] { return std::time(nullptr); };
    std::vector<Command> received;
    int heartbeats = 0;
    int refused = 0;
    int unanswered = 0;
    std::map<std::string, std::deque<Reply>> once;
    std::map<std::string, Reply> always;
    Hook hook;
    // Last, so that its thread has ended before the rest goes.
    Listener listener;
};

// The listener starts only once Parts is complete, as a request may arrive at once. The lambda
// keeps a plain pointer, which holds because Parts owns the listener.
Server::Server(int port) : parts_(std::make_unique<Parts>(port)) {
    parts_->listener.Start(
        [parts = parts_.get()](Peer peer, std::string_view payload) { return parts->Serve(peer, payload); });
}

// Defaulted here, where Parts is a complete type, as unique_ptr needs that to delete it.
Server::~Server() = default;

std::string Server::Address(int zone) const { return parts_->Address(false, zone); }

std::string Server::HttpAddress(int zone) const { return parts_->Address(true, zone); }

Login Server::SampleLogin() {
    const Data& data = Data::Files();
    return {data.At("login", "guest"), data.At("login", "account"), data.At("login", "password")};
}

Login Server::Add(const Player& player) {
    const std::lock_guard lock(parts_->mutex);
    return parts_->realm.Add(player.Build());
}

void Server::SetNewcomer(const Player& player) {
    const std::lock_guard lock(parts_->mutex);
    parts_->realm.SetNewcomer(player.Build());
}

void Server::WithAccount(const std::function<void(Account&)>& use) {
    const std::lock_guard lock(parts_->mutex);
    use(parts_->realm.Current());
}

// The function must be callable, as Answer calls it unchecked, with the mutex held.
void Server::SetClock(std::function<std::int64_t()> now) {
    const std::lock_guard lock(parts_->mutex);
    parts_->now = std::move(now);
}

std::vector<Command> Server::Received() const {
    const std::lock_guard lock(parts_->mutex);
    return parts_->received;
}

std::vector<Command> Server::TakeReceived() {
    const std::lock_guard lock(parts_->mutex);
    // Copying and clearing under one lock means that no command can slip in between and be lost.
    // The counters stay.
    return std::exchange(parts_->received, {});
}

int Server::Heartbeats() const {
    const std::lock_guard lock(parts_->mutex);
    return parts_->heartbeats;
}

int Server::Refused() const {
    const std::lock_guard lock(parts_->mutex);
    return parts_->refused;
}

int Server::Unanswered() const {
    const std::lock_guard lock(parts_->mutex);
    return parts_->unanswered;
}

void Server::Once(std::string word, Reply reply) {
    const std::lock_guard lock(parts_->mutex);
    parts_->once[std::move(word)].push_back(std::move(reply));
}

void Server::Always(std::string word, Reply reply) {
    const std::lock_guard lock(parts_->mutex);
    parts_->always[std::move(word)] = std::move(reply);
}

void Server::Restore(const std::string& word) {
    const std::lock_guard lock(parts_->mutex);
    parts_->once.erase(word);
    parts_->always.erase(word);
}

void Server::SetHook(Hook hook) {
    const std::lock_guard lock(parts_->mutex);
    parts_->hook = std::move(hook);
}

void Server::DropConnections() { parts_->listener.DropConnections(); }

// Bypasses Serve, so the command is neither logged nor counted. It still uses up a queued
// override, acts on the realm and runs the hook.
Reply Server::Answer(const Command& command) {
    const std::lock_guard lock(parts_->mutex);
    return parts_->Answer(command, {});
}

std::vector<std::string> Server::Words() const { return parts_->realm.Words(); }

}  // namespace kw::sandbox
