/*
 * Gives the network tests the bytes of a server's replies and a client that keeps a record of what
 * happens to it. A test sends a command, runs frames with Frame, Settle or AwaitLoss, and then
 * reads the lists of answers, failures and reports.
 */
#pragma once

#include <gmock/gmock.h>

#include "net/loopback.h"
#include "net/net.h"
#include "platform/clock.h"
#include "support/log_text.h"

namespace kw::net {

using Kind = Failure::Kind;
using test::LogText;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

inline Bytes Int(std::int32_t value) { return LittleEndian(value); }

/// A reply in the game's dialect, without the frame's count.
inline Bytes Reply(int msgId, int actionId, BytesView body, int status = 0, std::string_view description = "") {
    const Bytes rest = Int(status) + Int(msgId) + Counted(description) + Int(actionId) + Counted("") + Bytes(body);
    // The leading size counts its own four bytes: in front of 40 bytes it says 44.
    return Int(static_cast<int>(rest.size()) + 4) + rest;
}

/// A good reply to a start-scene command, whose "pstr" is the text.
inline Bytes Answer(int msgId, const std::string& text, int status = 0) {
    // Seven lines: word is testpa, the text is pstr, four are empty and 1 is the status. A line
    // break in the text would shift the rest.
    return Reply(msgId, 1999, Counted("word\n" + text + "\n\n\n\n\n1"), status, "why");
}

/// A front end that notes all that it tells its owner.
struct Client {
    explicit Client(const std::string& address, NetSettings settings = {}) : net(writer, clock, std::move(settings)) {
        writer.SetUrl(address);
        // The callbacks hold this, so a Client has to stay where it was built and must not be
        // copied or moved.
        net.connectionLost.Connect([this] { ++losses; });
        net.errorToReport.Connect([this](const std::string& text) { reports.push_back(text); });
        net.NetErrorCallback = [this](Net::eNetError, int actionId, const std::string& text) {
            netErrors.push_back(fmt::format("{}-{}", actionId, text));
        };
    }

    void Send(const std::string& command = "hello") {
        Send(1999, {{"testpa", command}},
             [this](const ActionResult& result) { answers.push_back(result.Get<std::string>("pstr")); });
    }

    void Send(int actionId, const ActionParam& parameters, ReplyCallback callback) {
        net.Send(actionId, std::move(callback), parameters, true,
                 [this](const Failure& failure) { failures.push_back(failure.kind); });
    }

    /// Runs the next frame that has something to deliver.
    void Frame() {
        if (!net.WaitForDelivery(kPatience)) throw std::runtime_error("nothing was delivered");
        net.Update();
    }

    // Returns at once when nothing is in flight. If deliveries stop coming, Frame throws, so the
    // loop does not wait for ever.
    void Settle() {
        while (net.RequestsInFlight() > 0) Frame();
    }

    void AwaitLoss() {
        // Starts from the losses known at the call, so an earlier one does not count and at least
        // one frame runs.
        for (const int before = losses; losses == before;) Frame();
    }

    // The clock and the writer are declared before net, which is built with them, and so they are
    // destroyed after it.
    platform::ManualClock clock;
    NetWriter writer;
    Net net;
    std::vector<std::string> answers;
    std::vector<Kind> failures;
    std::vector<std::string> reports;
    std::vector<std::string> netErrors;
    int losses = 0;
};

}  // namespace kw::net
