#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

namespace kw::net {

class GameAction;
class NetReader;

/// One request in flight, or one reply that was received.
struct NetPackage {
    static constexpr int kSendError = -1;
    static constexpr int kTimedOut = -2;

    int ActionId = 0;
    /// Null for a push.
    std::shared_ptr<GameAction> Action;
    bool HasLoading = false;
    /// By the device's clock, in milliseconds.
    std::int64_t SendTime = 0;
    bool IsOverTime = false;
    /// The status and description of the reply's head, or the transport's own error.
    int ErrorCode = 0;
    std::string ErrorMsg;
    std::any UserData;
    /// Null when no reply came.
    std::shared_ptr<NetReader> Reader;
};

/// A package of the socket transport, where replies find their request by message id.
struct SocketPackage : NetPackage {
    int MsgId = 0;
};

}  // namespace kw::net
