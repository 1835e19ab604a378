#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>

#include "net/doorbell.h"
#include "net/net_package.h"

namespace kw::net {

/// Where the receive thread and the main thread meet: waiting requests, their replies, pushes and the news of a
/// lost connection. One lock guards it all, so a request is always in exactly one place.
class Exchange {
public:
    /// The seconds that a request may wait for its reply.
    static constexpr int TimeOut = 90;

    /// Rung whenever there is something new for the main thread.
    Doorbell bell;

    void Await(SocketPackage request);
    /// Hands the reply to the request with its message id, else to a push handler, else to the push queue.
    void Answer(std::shared_ptr<NetReader> reply);
    /// Fails the request with this message id, if it still waits.
    void FailSend(int msgId, std::string error);
    /// Fails the oldest request that has waited too long, if there is one.
    void ProcessTimeOut(std::int64_t nowMillis);
    /// Takes out every request that still waits.
    std::deque<SocketPackage> TakeWaiting();
    /// Forgets every request, answered or not. A reply that still comes is then a push.
    void DropRequests();

    std::optional<SocketPackage> Dequeue();
    std::optional<SocketPackage> DequeuePush();

    /// Has the action decode every reply with this action id that answers no request.
    void PushActionPool(int actionId, std::shared_ptr<GameAction> action);
    void RemoveActionPool(int actionId);

    void NoteConnectionLost();
    /// True once for each time it was noted.
    bool TakeConnectionLost();

    int RequestsInFlight() const;
    bool HasDelivery(std::int64_t nowMillis) const;

private:
    using Packages = std::deque<SocketPackage>;

    void Finish(Packages::iterator request, int errorCode, std::string errorText);

    mutable std::mutex mutex_;
    Packages _sendList;
    Packages _receiveQueue;
    Packages _pushQueue;
    std::map<int, std::shared_ptr<GameAction>> ActionPools;
    bool connectionLost_ = false;
};

}  // namespace kw::net
