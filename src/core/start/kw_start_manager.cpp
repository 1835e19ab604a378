#include "core/start/kw_start_manager.h"

#include "base/log.h"
#include "core/channel/command_sender.h"
#include "net/command_actions.h"
#include "platform/device.h"

namespace kw::core {
namespace {

constexpr std::string_view kErrorReport = "errorinfo";
constexpr std::string_view kVersionKey = "kwbanben";

}  // namespace

bool KWStartManager::SetAction1999(std::string_view word, std::string_view arguments) {
    if (issending && word != kErrorReport) return false;
    // An error report may pass a closed gate; then neither its reply nor its failure opens it.
    const SendGate::Token closing = issending ? SendGate::kNoClosing : issending.Close();

    LogDebug("{}", word);
    sender_.Send(
        net::kStartAction, fmt::format("{},{}", word, arguments),
        [this, closing](const net::ActionResult& result) { TestCallBack(result, closing); },
        [this, word = std::string(word), closing] { Fail(word, closing); });
    return true;
}

void KWStartManager::UseServer(std::string address) { sender_.UseServer(std::move(address)); }

void KWStartManager::Fail(std::string_view word, SendGate::Token closing) {
    issending.Open(closing);
    // The player asked for no report, and has been told of the failure that caused it.
    if (word != kErrorReport) notices_.CommandFailed();
    failed.Emit(word);
}

void KWStartManager::TestCallBack(const net::ActionResult& result, SendGate::Token closing) {
    const Reply reply = ReadReply(result);
    if (reply.actionstatus == Reply::kLoginLost) return notices_.loginLost();

    afterReply_ = nullptr;
    for (const ReplyHandler& handler : handlers_.Of(reply.testpa)) handler(reply);
    issending.Open(closing);
    if (const auto work = std::exchange(afterReply_, nullptr)) work();
}

void StoreVersionTag(platform::KeyStore& keys) { keys.SetString(kVersionKey, "ad1.4"); }

std::string VersionTag(const platform::KeyStore& keys) { return keys.GetString(kVersionKey); }

}  // namespace kw::core
