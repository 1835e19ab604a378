#include "net/socket_connect.h"

#include "base/log.h"
#include "net/exchange.h"
#include "net/net_reader.h"
#include "net/tcp_socket.h"

namespace kw::net {
namespace {

constexpr std::size_t kCountBytes = 4;
constexpr BytesView kGzipMark("\x1f\x8b\x08\x00", 4);

}  // namespace

SocketConnect::SocketConnect(std::string host, int port, NetWriter& writer, Exchange& exchange, NetSettings settings)
    : _host(std::move(host)), _port(port), writer_(writer), exchange_(exchange), settings_(std::move(settings)) {}

SocketConnect::~SocketConnect() { Release(); }

void SocketConnect::Send(BytesView bytes, SocketPackage package, std::shared_ptr<const IHeadFormater> formater) {
    {
        const std::scoped_lock lock(stateMutex_);
        dialect_._formater = std::move(formater);
        dialect_.content = writer_.ResponseContentType();
    }
    exchange_.Await(package);
    try {
        EnsureConnected();
        // Without a network the request is left to its time-out.
        if (_socket) PostSend(bytes);
    } catch (const std::exception& error) {
        LogDebug("Socket send actionId: {} error{}", package.ActionId, error.what());
        exchange_.FailSend(package.MsgId, error.what());
    }
}

void SocketConnect::Senddebug(BytesView bytes, SocketPackage package, std::shared_ptr<const IHeadFormater> formater) {
    LogDebug("ensure");
    LogDebug("socket is null?{}", open_ ? "False" : "True");
    if (!open_) LogDebug("{}  {}", _host, _port);
    Send(bytes, std::move(package), std::move(formater));
}

void SocketConnect::Close(bool switchingHosts) {
    if (!switchingHosts) exchange_.NoteConnectionLost();
    Release();
}

void SocketConnect::ReBuildHearbeat() {
    Bytes heartbeat = CurrentDialect()._formater->BuildHearbeatPackage(writer_);
    const std::scoped_lock lock(stateMutex_);
    dialect_._hearbeatPackage = std::move(heartbeat);
}

void SocketConnect::EnsureConnected() {
    if (!open_) Open();
}

void SocketConnect::Open() {
    Release();
    if (settings_.internetReachable && !settings_.internetReachable()) return;
    try {
        _socket = TcpSocket::Connect(_host, _port, settings_.referenceHost, After(settings_.connectWait));
    } catch (const std::exception&) {
        LogDebug("socket null");
        throw;
    }
    ReBuildHearbeat();
    open_ = true;
    _thread = std::thread([this] { CheckReceive(); });
}

void SocketConnect::Release() {
    if (!_socket) return;
    LogDebug("socket close null");
    open_ = false;
    _socket->Shutdown();
    if (_thread.joinable()) _thread.join();
    _socket.reset();
}

SocketConnect::Dialect SocketConnect::CurrentDialect() const {
    const std::scoped_lock lock(stateMutex_);
    return dialect_;
}

bool SocketConnect::PostSend(BytesView bytes) {
    const std::scoped_lock lock(sendMutex_);
    if (_socket->Send(bytes, After(settings_.sendWait))) return true;
    Lose("asyncSend error close socket");
    return false;
}

void SocketConnect::Lose(std::string_view why) {
    if (!open_.exchange(false)) return;
    LogDebug("{}", why);
    _socket->Shutdown();
    exchange_.NoteConnectionLost();
    exchange_.bell.Ring();
}

void SocketConnect::CheckReceive() {
    Bytes received;
    Deadline heartbeat = After(settings_.HearInterval);
    try {
        while (open_ && _socket->Receive(received, heartbeat)) {
            ReadFrames(received);
            if (std::chrono::steady_clock::now() < heartbeat) continue;
            heartbeat = After(settings_.HearInterval);
            SendHeartbeatPackage();
        }
        Lose("Close Socket");
    } catch (const std::exception& error) {
        Lose(fmt::format("SelectError Close Socket: {}", error.what()));
    }
}

void SocketConnect::ReadFrames(Bytes& received) {
    BytesView unread = received;
    while (unread.size() >= kCountBytes) {
        BytesView rest = unread;
        const std::size_t count = std::max(TakeNumber<std::int32_t>(rest), 0);
        if (count > kMaxReplyBytes) throw ReplyTooLarge();
        if (rest.size() < count) break;
        ReadFrame(TakeBytes(rest, count));
        unread = rest;
    }
    received.erase(0, received.size() - unread.size());
}

void SocketConnect::ReadFrame(BytesView frame) {
    try {
        if (frame.size() < kGzipMark.size()) throw MalformedBytes("the frame is too short");
        Bytes inflated;
        if (frame.starts_with(kGzipMark)) frame = inflated = NetReader::Decompression(frame);

        const Dialect dialect = CurrentDialect();
        auto reply = std::make_shared<NetReader>(dialect._formater);
        reply->pushNetStream(frame, NetworkType::Socket, dialect.content);
        exchange_.Answer(std::move(reply));
    } catch (const ReplyTooLarge&) {
        throw;
    } catch (const std::exception& error) {
        LogDebug("catch{}", error.what());
    }
}

void SocketConnect::SendHeartbeatPackage() {
    if (!PostSend(CurrentDialect()._hearbeatPackage)) LogDebug("send heartbeat paketage fail");
}

}  // namespace kw::net
