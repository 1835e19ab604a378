/*
 * Runs one connection on a thread of its own while the main thread queues requests. Send registers
 * a request with the exchange, queues it and either rings the waker or, when closed, starts a
 * thread through EnsureConnected. That thread runs CheckReceive: connect, then in turn write the
 * queue, wait for bytes, cut them into frames and send the heartbeat when due. stateMutex_ guards
 * what both sides share and is not held during network calls. A failed connect ends in
 * FailWaiting, a later loss in Lose; both set the phase to Closed, so the next Send starts afresh.
 */
#include "net/socket_connect.h"

#include "base/log.h"
#include "net/exchange.h"
#include "net/net_reader.h"
#include "net/tcp_socket.h"

namespace kw::net {
namespace {

constexpr std::size_t kCountBytes = 4;
constexpr BytesView kGzipMark("\x1f\x8b\x08\x00", 4);
constexpr std::string_view kSendStuck = "asyncSend error close socket";

}  // namespace

SocketConnect::SocketConnect(std::string host, int port, NetWriter& writer, Exchange& exchange, NetSettings settings)
    : _host(std::move(host)), _port(port), writer_(writer), exchange_(exchange), settings_(std::move(settings)) {}

SocketConnect::~SocketConnect() { Release(); }

bool SocketConnect::IsOpen() const {
    const std::scoped_lock lock(stateMutex_);
    return phase_ == Phase::Open;
}

void SocketConnect::Send(BytesView bytes, SocketPackage package, std::shared_ptr<const IHeadFormater> formater) {
    Outgoing request{.msgId = package.MsgId, .actionId = package.ActionId, .bytes = Bytes(bytes)};
    // Registered before it is queued, so that a reply cannot come before the exchange knows of the
    // request.
    exchange_.Await(std::move(package));
    bool closed = false;
    {
        const std::scoped_lock lock(stateMutex_);
        dialect_._formater = std::move(formater);
        dialect_.content = writer_.ResponseContentType();
        outgoing_.push_back(std::move(request));
        // Read under the same lock as the push: either the running thread has yet to close and
        // deals with this request, or the phase is Closed and a new thread is started for it.
        closed = phase_ == Phase::Closed;
    }
    if (closed) {
        EnsureConnected();
    } else {
        waker_.Ring();
    }
}

void SocketConnect::Senddebug(BytesView bytes, SocketPackage package, std::shared_ptr<const IHeadFormater> formater) {
    LogDebug("ensure");
    const bool open = IsOpen();
    LogDebug("socket is null?{}", open ? "False" : "True");
    if (!open) LogDebug("{}  {}", _host, _port);
    Send(bytes, std::move(package), std::move(formater));
}

void SocketConnect::Close(bool switchingHosts) {
    if (!switchingHosts) exchange_.NoteConnectionLost();
    Release();
}

void SocketConnect::ReBuildHearbeat() {
    // Done before taking the lock, because CurrentDialect locks the same mutex, which is not
    // recursive. There must have been a Send before, as the formater is null until then.
    Bytes heartbeat = CurrentDialect()._formater->BuildHearbeatPackage(writer_);
    const std::scoped_lock lock(stateMutex_);
    dialect_._hearbeatPackage = std::move(heartbeat);
}

void SocketConnect::EnsureConnected() {
    // A thread that has closed the connection ends right after.
    Join();
    if (settings_.internetReachable && !settings_.internetReachable()) {
        // Without a network the requests are left to their time-out.
        const std::scoped_lock lock(stateMutex_);
        outgoing_.clear();
        return;
    }
    ReBuildHearbeat();
    // Join may have stopped the waker; without the restart the new thread would see Stopping and
    // give up at once.
    waker_.Restart();
    {
        const std::scoped_lock lock(stateMutex_);
        // Set before the thread starts, or it could overwrite the Open that the thread sets.
        phase_ = Phase::Connecting;
    }
    _thread = std::thread([this] { CheckReceive(); });
}

void SocketConnect::Release() {
    if (IsOpen()) LogDebug("socket close null");
    // Joined before locking, since the ending thread may itself need this mutex, as in Lose.
    Join();
    const std::scoped_lock lock(stateMutex_);
    phase_ = Phase::Closed;
    outgoing_.clear();
}

void SocketConnect::Join() {
    if (!_thread.joinable()) return;
    waker_.Stop();
    _thread.join();
    _socket.reset();
}

SocketConnect::Dialect SocketConnect::CurrentDialect() const {
    const std::scoped_lock lock(stateMutex_);
    return dialect_;
}

void SocketConnect::CheckReceive() {
    if (!Open()) return;
    Bytes received;
    Deadline heartbeat = After(settings_.HearInterval);
    try {
        while (SendWaiting()) {
            if (!_socket->Receive(received, heartbeat, waker_)) return Lose("Close Socket");
            ReadFrames(received);
            // Traffic does not put the heartbeat off: a ring or a reply leads back to the queue,
            // and the heartbeat goes out once its time has passed.
            if (std::chrono::steady_clock::now() < heartbeat) continue;
            heartbeat = After(settings_.HearInterval);
            if (!SendHeartbeatPackage()) break;
        }
        Lose(kSendStuck);
    } catch (const std::exception& error) {
        Lose(fmt::format("SelectError Close Socket: {}", error.what()));
    }
}

bool SocketConnect::Open() {
    try {
        _socket = TcpSocket::Connect(_host, _port, settings_.referenceHost, After(settings_.connectWait), waker_);
        const std::scoped_lock lock(stateMutex_);
        phase_ = Phase::Open;
        return true;
    } catch (const Stopped&) {
        return false;
    } catch (const std::exception& error) {
        LogDebug("socket null");
        FailWaiting(error.what());
        return false;
    }
}

void SocketConnect::FailWaiting(const std::string& error) {
    std::deque<Outgoing> failed;
    {
        const std::scoped_lock lock(stateMutex_);
        phase_ = Phase::Closed;
        // Taken out together with the phase change, so that the request of a later Send is not
        // failed with these.
        failed = std::exchange(outgoing_, {});
    }
    for (const Outgoing& request : failed) Fail(request, error);
}

void SocketConnect::Fail(const Outgoing& request, const std::string& error) {
    LogDebug("Socket send actionId: {} error{}", request.actionId, error);
    exchange_.FailSend(request.msgId, error);
    exchange_.bell.Ring();
}

bool SocketConnect::SendWaiting() {
    while (true) {
        Outgoing request;
        {
            const std::scoped_lock lock(stateMutex_);
            if (outgoing_.empty()) return true;
            request = std::move(outgoing_.front());
            outgoing_.pop_front();
        }
        try {
            if (!PostSend(request.bytes)) return false;
        } catch (const Stopped&) {
            throw;
        } catch (const std::exception& error) {
            // Just this request fails, and the loop goes on with the next. A time-out returns
            // false instead and costs the connection, as part of the request may already be
            // written.
            Fail(request, error.what());
        }
    }
}

bool SocketConnect::PostSend(BytesView bytes) { return _socket->Send(bytes, After(settings_.sendWait), waker_); }

void SocketConnect::Lose(std::string_view why) {
    bool asked = false;
    {
        const std::scoped_lock lock(stateMutex_);
        // Read before the main thread can see the close, and stop the thread to start the next connection.
        asked = waker_.Stopping();
        phase_ = Phase::Closed;
        outgoing_.clear();
    }
    if (_socket) _socket->Shutdown();
    // A close that the main thread asked for is none of the thread's news.
    if (asked) return;
    LogDebug("{}", why);
    exchange_.NoteConnectionLost();
    exchange_.bell.Ring();
}

void SocketConnect::ReadFrames(Bytes& received) {
    BytesView unread = received;
    while (unread.size() >= kCountBytes) {
        BytesView rest = unread;
        // A negative count becomes 0, and ReadFrame then drops the empty frame as too short.
        const std::size_t count = std::max(TakeNumber<std::int32_t>(rest), 0);
        if (count > kMaxReplyBytes) throw ReplyTooLarge();
        if (rest.size() < count) break;
        ReadFrame(TakeBytes(rest, count));
        unread = rest;
    }
    // Erased once at the end, since the views point into this buffer. With 10 bytes and a count of
    // 3, 7 bytes go and 3 wait for more.
    received.erase(0, received.size() - unread.size());
}

void SocketConnect::ReadFrame(BytesView frame) {
    try {
        if (frame.size() < kGzipMark.size()) throw MalformedBytes("the frame is too short");
        Bytes inflated;
        // The inflated bytes need an owner that lasts to the end of the block, since frame is just
        // a view of them.
        if (frame.starts_with(kGzipMark)) frame = inflated = NetReader::Decompression(frame);

        const Dialect dialect = CurrentDialect();
        auto reply = std::make_shared<NetReader>(dialect._formater);
        reply->pushNetStream(frame, NetworkType::Socket, dialect.content);
        exchange_.Answer(std::move(reply));
    } catch (const ReplyTooLarge&) {
        // Passed on to CheckReceive, while the errors caught below cost just this frame.
        throw;
    } catch (const std::exception& error) {
        LogDebug("catch{}", error.what());
    }
}

bool SocketConnect::SendHeartbeatPackage() {
    if (PostSend(CurrentDialect()._hearbeatPackage)) return true;
    LogDebug("send heartbeat paketage fail");
    return false;
}

}  // namespace kw::net
