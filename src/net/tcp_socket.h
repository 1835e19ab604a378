#pragma once

#include <memory>
#include <string>

#include "net/bytes.h"
#include "net/doorbell.h"

namespace kw::net {

/// A connected TCP socket on which every wait has a deadline. One thread may receive while another sends.
class TcpSocket {
public:
    /// Throws when the name is not found, no address answers or the deadline passes.
    static std::unique_ptr<TcpSocket> Connect(const std::string& host, int port, const std::string& referenceHost,
                                              Deadline deadline);
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    /// False when the deadline passed first. Throws when the socket refuses the bytes.
    bool Send(BytesView bytes, Deadline deadline);
    /// Appends what has arrived by the deadline, if anything. False once the peer has closed; throws on an error.
    bool Receive(Bytes& received, Deadline deadline);
    /// Ends both directions, which also wakes every waiting thread.
    void Shutdown();

private:
    explicit TcpSocket(int descriptor) : descriptor_(descriptor) {}

    bool WaitFor(short events, Deadline deadline) const;
    /// The error number of the connection attempt, 0 for success.
    int AwaitConnection(Deadline deadline) const;

    int descriptor_;
};

}  // namespace kw::net
