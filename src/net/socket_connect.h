#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "net/head_formater.h"
#include "net/net_package.h"
#include "net/net_settings.h"

namespace kw::net {

class Exchange;
class TcpSocket;

/// The TCP connection to one server, opened by the first request and again by the first one after a close.
/// Its own thread reads frames (a 4-byte count, then plain or gzip bytes) into the exchange and sends the heartbeat.
/// The public operations belong to the main thread.
class SocketConnect {
public:
    SocketConnect(std::string host, int port, NetWriter& writer, Exchange& exchange, NetSettings settings);
    ~SocketConnect();

    const std::string& GetHost() const { return _host; }
    bool IsOpen() const { return open_; }

    /// The request then waits in the exchange. From here on, replies are read with this formatter.
    void Send(BytesView bytes, SocketPackage package, std::shared_ptr<const IHeadFormater> formater);
    /// The same, with more in the log.
    void Senddebug(BytesView bytes, SocketPackage package, std::shared_ptr<const IHeadFormater> formater);
    /// Any close but a switch of hosts counts as a lost connection.
    void Close(bool switchingHosts);
    void ReBuildHearbeat();

private:
    /// What the receive thread needs to know of the main thread's choices.
    struct Dialect {
        std::shared_ptr<const IHeadFormater> _formater;
        ResponseContentType content = ResponseContentType::Stream;
        Bytes _hearbeatPackage;
    };

    void EnsureConnected();
    void Open();
    void Release();
    Dialect CurrentDialect() const;

    // Either thread.
    bool PostSend(BytesView bytes);
    void Lose(std::string_view why);

    // The receive thread.
    void CheckReceive();
    void ReadFrames(Bytes& received);
    void ReadFrame(BytesView frame);
    void SendHeartbeatPackage();

    const std::string _host;
    const int _port;
    NetWriter& writer_;
    Exchange& exchange_;
    const NetSettings settings_;

    /// Replaced only while there is no receive thread.
    std::unique_ptr<TcpSocket> _socket;
    std::thread _thread;
    std::atomic<bool> open_ = false;
    /// Keeps a heartbeat out of the middle of a request.
    std::mutex sendMutex_;
    mutable std::mutex stateMutex_;
    Dialect dialect_;
};

}  // namespace kw::net
