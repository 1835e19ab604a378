#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "net/bytes.h"

namespace kw::net {

/// Longer than anything on loopback takes; only a failing test waits this long.
constexpr std::chrono::milliseconds kPatience{20'000};

/// The server's end of one connection, worked step by step by the test itself. A read that gets nothing throws.
class Peer {
public:
    explicit Peer(int descriptor) : descriptor_(descriptor) {}
    ~Peer() { Close(); }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    Bytes Read(std::size_t count);
    /// Without its count.
    Bytes ReadFrame();
    /// The head and body of one HTTP request.
    std::string ReadHttp();
    /// Waits for the client's next move, and tells whether that is to close.
    bool SeesClose();

    /// Stops quietly when the client closes.
    void Write(BytesView bytes);
    void WriteFrame(BytesView bytes) { Write(Counted(bytes)); }
    void WriteHttp(BytesView body, std::string_view headers = "", int status = 200);
    void Close();

private:
    int descriptor_;
};

/// A server socket on a free port of a loopback address.
class Listener {
public:
    /// Throws when the machine lacks the address.
    explicit Listener(std::string host = "127.0.0.1");
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int Port() const { return port_; }
    std::string Address() const { return host_ + ":" + std::to_string(port_); }
    Peer Accept();
    /// Keeps the port, but refuses connections from now on.
    void Refuse();
    /// Fills the backlog, so that further attempts to connect get no answer.
    void Stall();

private:
    std::string host_;
    int port_ = 0;
    int descriptor_;
    std::vector<int> fillers_;
};

}  // namespace kw::net
