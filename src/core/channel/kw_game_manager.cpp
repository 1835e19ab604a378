/*
 * Sends game commands through one gate and spreads their replies over state, warnings and
 * handlers. An ordinary command closes the gate, and its token travels with the callbacks, so that
 * the answer or failure opens just what this command closed. Replies come in through TestCallBack
 * and Dispatch; a throw there passes on to the sender, which reports it to Fail. Commands from
 * SendWhenOpen wait in a queue until the gate lets them out.
 */
#include "core/channel/kw_game_manager.h"

#include <algorithm>

#include "base/log.h"
#include "core/channel/command_sender.h"
#include "core/channel/command_words.h"
#include "core/records/map_daoju.h"
#include "core/state/kw_manager.h"
#include "net/command_actions.h"

namespace kw::core {
namespace {

/// A bag's two warnings, each given from its count on.
using Notice = std::function<void(std::string_view)> Notices::*;

struct Capacity {
    int nearlyFull, full;
    std::string_view nearlyFullTip, fullTip;
    Notice nearlyFullNotice;

    // Both tests run, so 2000 souls give the early tip and the modal one, while 1900 give the
    // early tip alone.
    void Warn(std::ptrdiff_t held, const Notices& notices) const {
        if (held >= nearlyFull) (notices.*nearlyFullNotice)(nearlyFullTip);
        if (held >= full) notices.modalTip(fullTip);
    }
};

constexpr Capacity kSouls{1900, 2000, "建议清理将魂背包，超过2000个将魂将无法再获得将魂！",
                          "已经无法获得将魂，请清理背包!", &Notices::floatingTip};
constexpr Capacity kGenerals{380, 400, "建议清理武将，超过400个武将将无法再获得武将！", "已经无法获得武将，请清理!",
                             &Notices::floatingTip};
constexpr Capacity kMapItems{79, 80, "建议清理地图道具，超过80个无法获得地图道具", "已经无法获得地图道具",
                             &Notices::centreTip};

}  // namespace

KWGameManager::KWGameManager(CommandSender& sender, KWManager& state, Notices notices, std::function<bool()> popupOpen)
    : sender_(sender), state_(state), notices_(std::move(notices)), popupOpen_(std::move(popupOpen)) {}

bool KWGameManager::SetAction2000(std::string_view testpa, std::string_view pa) {
    const bool polls = IsPollingWord(testpa);
    if (!polls && isSending) {
        LogDebug("isending...{}", testpa);
        return false;
    }
    const SendGate::Token closing = polls ? SendGate::kNoClosing : isSending.Close();

    // Without arguments the comma remains: "chetui" goes out as "chetui,", whereas SendBare sends
    // the word alone.
    const std::string command = fmt::format("{},{}", testpa, pa);
    Send(testpa, command, closing);
    if (const std::string_view logged = LoggedPart(testpa, command); !logged.empty()) LogDebug("{}", logged);
    return true;
}

void KWGameManager::SendWhenOpen(std::string_view word, std::string_view arguments) {
    // Queued even when the gate is open, so that it cannot overtake commands that wait already.
    waiting_.push_back({std::string(word), std::string(arguments)});
    SendWaiting();
}

void KWGameManager::SendWaiting() {
    // An ordinary command closes the gate and so ends the loop; a polling word leaves it open, and
    // the next one goes out at once.
    while (!isSending && !waiting_.empty()) {
        const Command command = std::move(waiting_.front());
        waiting_.pop_front();
        SetAction2000(command.word, command.arguments);
    }
}

void KWGameManager::Zhaoxiang() { SetAction2000("zhaoxiang", std::to_string(state_.piannow)); }

void KWGameManager::MyWujiangs() {
    if (!popupOpen_()) SendBare("getmywujiangs");
}

void KWGameManager::SendBare(std::string_view word) { Send(word, std::string(word), SendGate::kNoClosing); }

void KWGameManager::Send(std::string_view word, const std::string& command, SendGate::Token closing) {
    // The lambdas keep their own copy of the word, as the view may be gone when the answer comes.
    sender_.Send(
        net::kGameAction, command,
        [this, word = std::string(word), closing](const net::ActionResult& result) {
            TestCallBack(result, word, closing);
        },
        [this, word = std::string(word), closing] { Fail(word, closing); });
}

void KWGameManager::ReleaseGate() {
    if (answering_) return isSending.Open(*answering_);
    isSending.Drop();
}

void KWGameManager::Fail(std::string_view word, SendGate::Token closing) {
    // Opened before the handlers run, so that one of them may send again at once.
    isSending.Open(closing);
    if (!IsPollingWord(word)) notices_.CommandFailed();
    // Each handler runs under Attempt, so one that throws stops neither the others nor the waiting
    // commands.
    for (const FailureHandler& handler : failureHandlers_.Of(word)) Attempt("A failure handler", handler);
    SendWaiting();
}

void KWGameManager::TestCallBack(const net::ActionResult& result, std::string_view word, SendGate::Token closing) {
    answering_ = closing;
    try {
        Dispatch(result, word, closing);
    } catch (...) {
        // `Fail` opens what this reply's command closed.
        answering_.reset();
        throw;
    }
    answering_.reset();
}

void KWGameManager::Dispatch(const net::ActionResult& result, std::string_view word, SendGate::Token closing) {
    if (result.IsNone()) return;
    const Reply reply = ReadReply(result);
    if (!HasQuietReply(reply.testpa)) LogDebug("callback");
    if (reply.actionstatus == Reply::kLoginLost) return notices_.loginLost();

    // State goes first, so that the warnings and handlers below see what the reply brought.
    state_.GetMyWujiangs(ReadStateBlocks(result));
    WarnOfFullBags(reply.testpa);

    // Chosen by the reply's own word, which can differ from the command's. A throw here skips the
    // remaining handlers, and Fail then runs for the command.
    for (const ReplyHandler& handler : replyHandlers_.Of(reply.testpa)) handler(reply);
    // A reply under another word than its command's ran none of that command's handlers.
    if (!OpensGateInItsHandler(word) || reply.testpa != word) isSending.Open(closing);
    SendWaiting();
}

void KWGameManager::WarnOfFullBags(std::string_view word) const {
    // Most polls end in "ing", and would repeat the warning every second.
    if (!word.ends_with('g')) {
        kSouls.Warn(std::ssize(state_.jianghuns), notices_);
        kGenerals.Warn(std::ssize(state_.wujiangs), notices_);
    }
    // Items with the id "nomap" do not count: 85 items of which 10 are "nomap" count as 75 and
    // give no warning.
    const auto onMap = [](const auto& item) { return item->id != "nomap"; };
    kMapItems.Warn(std::ranges::count_if(state_.daojus, onMap), notices_);
}

}  // namespace kw::core
