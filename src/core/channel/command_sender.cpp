/*
 * Passes commands to the network with callbacks bound to this object's lifetime, and holds back
 * the failure of one that could not be sent until the next Update.
 */
#include "core/channel/command_sender.h"

#include "base/log.h"
#include "net/net.h"

namespace kw::core {

CommandSender::~CommandSender() { net_.DropPendingRequests(); }

void CommandSender::Send(int actionId, const std::string& command, OnReply onReply, OnFailure onFailure) {
    const bool left = Attempt("Sending a command", [&] {
        net_.Send(actionId, lifetime_.Bind(std::move(onReply)), {{"testpa", command}}, true,
                  lifetime_.Bind([onFailure](const net::Failure&) { onFailure(); }));
    });
    if (!left) unsent_.push_back(std::move(onFailure));
}

void CommandSender::UseServer(std::string address) {
    net_.Writer().initurl = std::move(address);
    net_.Writer().SetUrl();
}

void CommandSender::Update() {
    // The list is taken out first, so a command that fails again from within a handler waits for
    // the next call instead of growing the list being walked.
    for (const OnFailure& fail : std::exchange(unsent_, {})) Attempt("A command's failure handler", fail);
}

}  // namespace kw::core
