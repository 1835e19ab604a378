/*
 * Moves requests from the waiting list to the receive queue, whether they were answered, could not
 * be sent or ran out of time. Finish makes that move and takes no lock itself, so its callers must
 * already hold the mutex. A reply that matches no waiting request becomes a package of its own,
 * which goes to the receive queue if an action is registered for it and to the push queue
 * otherwise.
 */
#include "net/exchange.h"

#include <algorithm>
#include <utility>

#include "net/net_reader.h"

namespace kw::net {
namespace {

// SendTime counts milliseconds and TimeOut seconds. The comparison is strict: a request sent at
// 10,000 is still in time at 100,000 and overdue at 100,001.
auto OverdueAt(std::int64_t nowMillis) {
    return
        [nowMillis](const SocketPackage& request) { return nowMillis - request.SendTime > Exchange::TimeOut * 1000; };
}

std::optional<SocketPackage> PopFront(std::deque<SocketPackage>& queue) {
    if (queue.empty()) return std::nullopt;
    SocketPackage package = std::move(queue.front());
    queue.pop_front();
    return package;
}

SocketPackage Unrequested(const std::shared_ptr<NetReader>& reply) {
    SocketPackage push;
    push.MsgId = reply->RmId();
    push.ActionId = reply->ActionId();
    push.ErrorCode = reply->StatusCode();
    push.ErrorMsg = reply->Description();
    push.Reader = reply;
    return push;
}

}  // namespace

// The request must be listed before its reply can arrive, or Answer would find no match and treat
// the reply as unrequested.
void Exchange::Await(SocketPackage request) {
    const std::scoped_lock lock(mutex_);
    _sendList.push_back(std::move(request));
}

void Exchange::Answer(std::shared_ptr<NetReader> reply) {
    {
        const std::scoped_lock lock(mutex_);
        // The message id is tried first, so a registered action never takes a reply that belongs
        // to a waiting request.
        if (const auto request = std::ranges::find(_sendList, reply->RmId(), &SocketPackage::MsgId);
            request != _sendList.end()) {
            // The reader has to be set before Finish, which moves the package away and erases the
            // element behind the iterator.
            request->Reader = reply;
            Finish(request, reply->StatusCode(), reply->Description());
        } else if (const auto handler = ActionPools.find(reply->ActionId()); handler != ActionPools.end()) {
            _receiveQueue.emplace_back(Unrequested(reply)).Action = handler->second;
        } else {
            _pushQueue.push_back(Unrequested(reply));
        }
    }
    // Rung after the lock is released, so that the thread it wakes does not at once block on the
    // mutex.
    bell.Ring();
}

void Exchange::FailSend(int msgId, std::string error) {
    const std::scoped_lock lock(mutex_);
    // If the request was answered or taken out before, the search gives the end of the list and
    // Finish does nothing.
    Finish(std::ranges::find(_sendList, msgId, &SocketPackage::MsgId), NetPackage::kSendError, std::move(error));
}

// One call fails at most one request. When three are overdue it takes three calls, and HasDelivery
// stays true until the last is dealt with.
void Exchange::ProcessTimeOut(std::int64_t nowMillis) {
    const std::scoped_lock lock(mutex_);
    Finish(std::ranges::find_if(_sendList, OverdueAt(nowMillis)), NetPackage::kTimedOut, "TimeOut");
}

void Exchange::Finish(Packages::iterator request, int errorCode, std::string errorText) {
    if (request == _sendList.end()) return;
    request->ErrorCode = errorCode;
    request->ErrorMsg = std::move(errorText);
    _receiveQueue.push_back(std::move(*request));
    _sendList.erase(request);
}

// Requests that already have an outcome stay in the receive queue, unlike in DropRequests.
std::deque<SocketPackage> Exchange::TakeWaiting() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(_sendList, {});
}

// The push queue and the registered actions are kept.
void Exchange::DropRequests() {
    const std::scoped_lock lock(mutex_);
    _sendList.clear();
    _receiveQueue.clear();
}

std::optional<SocketPackage> Exchange::Dequeue() {
    const std::scoped_lock lock(mutex_);
    return PopFront(_receiveQueue);
}

std::optional<SocketPackage> Exchange::DequeuePush() {
    const std::scoped_lock lock(mutex_);
    return PopFront(_pushQueue);
}

void Exchange::PushActionPool(int actionId, std::shared_ptr<GameAction> action) {
    const std::scoped_lock lock(mutex_);
    ActionPools[actionId] = std::move(action);
}

void Exchange::RemoveActionPool(int actionId) {
    const std::scoped_lock lock(mutex_);
    ActionPools.erase(actionId);
}

void Exchange::NoteConnectionLost() {
    const std::scoped_lock lock(mutex_);
    connectionLost_ = true;
}

bool Exchange::TakeConnectionLost() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(connectionLost_, false);
}

int Exchange::RequestsInFlight() const {
    const std::scoped_lock lock(mutex_);
    // A finished request counts until it is dequeued, and so does an unrequested reply with a
    // registered action, as both use the receive queue.
    return static_cast<int>(_sendList.size() + _receiveQueue.size());
}

bool Exchange::HasDelivery(std::int64_t nowMillis) const {
    const std::scoped_lock lock(mutex_);
    return connectionLost_ || !_receiveQueue.empty() || !_pushQueue.empty() ||
           std::ranges::any_of(_sendList, OverdueAt(nowMillis));
}

}  // namespace kw::net
