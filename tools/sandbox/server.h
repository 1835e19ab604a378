#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sandbox/player.h"
#include "sandbox/reply.h"

namespace kw::sandbox {

/// A stand-in for the game server on loopback, with two zones at ports of their own that share the accounts.
/// Each port takes both socket and HTTP clients.
/// It serves from construction to destruction on a thread of its own; every member may be called from any thread.
class Server {
public:
    /// Runs on the server's thread, and may call the server.
    using Hook = std::function<void(const Command&, Reply&)>;

    /// The first zone's port; 0 takes a free one. The second zone always takes a free one.
    explicit Server(int port = 0);
    ~Server();

    /// "127.0.0.1:port" of the zone, from 1.
    std::string Address(int zone = 1) const;
    /// "http://127.0.0.1:port/"
    std::string HttpAddress(int zone = 1) const;

    /// What the level-60 operator, whom every server knows, logs in with.
    static Login SampleLogin();
    /// Registers a player under a fresh guest id and, unless the role is yet to be created, a fresh bound account.
    Login Add(const Player& player);
    /// Who an unknown guest id becomes, in place of Player::Guest(): a fresh device then enters with one tap.
    void SetNewcomer(const Player& player);
    /// Reads or changes the account that logged in last.
    void WithAccount(const std::function<void(Account&)>& use);
    /// The server's clock, in seconds since 1970; the wall clock unless set.
    void SetClock(std::function<std::int64_t()> now);

    /// The commands received, in order. Heartbeats and refused requests are only counted.
    std::vector<Command> Received() const;
    /// The same, and forgets them.
    std::vector<Command> TakeReceived();
    int Heartbeats() const;
    int Refused() const;
    /// How many commands got Reply::Silence().
    int Unanswered() const;

    /// Answers the next command of this word with the reply, and does nothing else. Several queue up.
    void Once(std::string word, Reply reply);
    /// The same for every command of this word, until Restore.
    void Always(std::string word, Reply reply);
    void Restore(const std::string& word);
    /// Sees, and may change, every reply before it leaves. Null removes it.
    void SetHook(Hook hook);
    /// Closes every open connection before it returns. New ones are still taken.
    void DropConnections();

    /// The reply that a client would get, without the wire.
    Reply Answer(const Command& command);
    /// The words that have a data entry or a handler, sorted.
    std::vector<std::string> Words() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace kw::sandbox
