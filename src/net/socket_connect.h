#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "net/head_formater.h"
#include "net/net_package.h"
#include "net/net_settings.h"
#include "net/waker.h"

namespace kw::net {

class Exchange;
class TcpSocket;

/// The TCP connection to one server, opened by the first request and again by the first one after a close.
/// Its own thread looks up the server, connects, writes the requests, reads frames (a 4-byte count, then plain or
/// gzip bytes) into the exchange and sends the heartbeat. The public operations belong to the main thread, and none
/// of them waits on the network.
class SocketConnect {
public:
    SocketConnect(std::string host, int port, NetWriter& writer, Exchange& exchange, NetSettings settings);
    ~SocketConnect();

    const std::string& GetHost() const { return _host; }
    int GetPort() const { return _port; }
    /// Connected, so that replies can come.
    bool IsOpen() const;

    /// The request then waits in the exchange. From here on, replies are read with this formatter.
    /// When the connection cannot be made in time, the request fails as a send error.
    void Send(BytesView bytes, SocketPackage package, std::shared_ptr<const IHeadFormater> formater);
    /// The same, with more in the log.
    void Senddebug(BytesView bytes, SocketPackage package, std::shared_ptr<const IHeadFormater> formater);
    /// Any close but a switch of hosts counts as a lost connection.
    void Close(bool switchingHosts);
    void ReBuildHearbeat();

private:
    enum class Phase { Closed, Connecting, Open };

    /// What the connection's thread needs to know of the main thread's choices.
    struct Dialect {
        std::shared_ptr<const IHeadFormater> _formater;
        ResponseContentType content = ResponseContentType::Stream;
        Bytes _hearbeatPackage;
    };

    /// A request that the thread has yet to write.
    struct Outgoing {
        int msgId = 0;
        int actionId = 0;
        Bytes bytes;
    };

    // The main thread.
    void EnsureConnected();
    void Release();
    void Join();
    Dialect CurrentDialect() const;

    // The connection's thread.
    void CheckReceive();
    /// False when no connection was made. The waiting requests then fail, unless the main thread closed it.
    bool Open();
    void FailWaiting(const std::string& error);
    void Fail(const Outgoing& request, const std::string& error);
    /// False when a request did not go out in time.
    bool SendWaiting();
    bool PostSend(BytesView bytes);
    void Lose(std::string_view why);
    void ReadFrames(Bytes& received);
    void ReadFrame(BytesView frame);
    /// False when the bytes did not go out in time.
    bool SendHeartbeatPackage();

    const std::string _host;
    const int _port;
    NetWriter& writer_;
    Exchange& exchange_;
    const NetSettings settings_;

    /// Replaced only while there is no thread.
    std::unique_ptr<TcpSocket> _socket;
    std::thread _thread;
    Waker waker_;
    /// Guards the phase, the outgoing requests and the dialect.
    mutable std::mutex stateMutex_;
    Phase phase_ = Phase::Closed;
    std::deque<Outgoing> outgoing_;
    Dialect dialect_;
};

}  // namespace kw::net
