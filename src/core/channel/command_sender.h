#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/signal.h"

namespace kw::net {
class ActionResult;
class Net;
}  // namespace kw::net

namespace kw::core {

/// Hands command texts to the network for one scene. Nothing calls back from within `Send`, or once it is gone.
class CommandSender {
public:
    using OnReply = std::function<void(const net::ActionResult&)>;
    using OnFailure = std::function<void()>;

    explicit CommandSender(net::Net& net) : net_(net) {}
    ~CommandSender();

    /// `onFailure` runs when no usable reply comes, or when `onReply` throws.
    void Send(int actionId, const std::string& command, OnReply onReply, OnFailure onFailure);
    /// Once a frame: fails the commands that could not even leave.
    void Update();

    void UseServer(std::string address);

private:
    net::Net& net_;
    std::vector<OnFailure> unsent_;
    Lifetime lifetime_;
};

}  // namespace kw::core
