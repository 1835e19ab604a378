#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "net/bytes.h"
#include "net/doorbell.h"
#include "net/waker.h"

namespace kw::net {

/// Thrown by a wait that the waker stopped.
struct Stopped : std::runtime_error {
    Stopped() : std::runtime_error("the connection was closed") {}
};

/// A connected TCP socket on which every wait has a deadline and ends when the waker stops it.
class TcpSocket {
public:
    /// Throws when the name is not found, no address answers or the deadline passes.
    static std::unique_ptr<TcpSocket> Connect(const std::string& host, int port, const std::string& referenceHost,
                                              Deadline deadline, Waker& waker);
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    /// False when the deadline passed first. Throws when the socket refuses the bytes.
    bool Send(BytesView bytes, Deadline deadline, Waker& waker);
    /// Appends what has arrived by the deadline or the next ring, if anything. False once the peer has closed;
    /// throws on an error.
    bool Receive(Bytes& received, Deadline deadline, Waker& waker);
    /// Ends both directions.
    void Shutdown();

private:
    enum class Woken { Ready, Rung, Late };

    explicit TcpSocket(int descriptor) : descriptor_(descriptor) {}

    Woken WaitFor(short events, Deadline deadline, Waker& waker) const;
    /// The error number of the connection attempt, 0 for success.
    int AwaitConnection(Deadline deadline, Waker& waker) const;

    int descriptor_;
};

}  // namespace kw::net
