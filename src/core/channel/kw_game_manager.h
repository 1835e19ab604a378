#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/channel/handlers_by_word.h"
#include "core/channel/notices.h"
#include "core/channel/reply.h"
#include "core/channel/send_gate.h"

namespace kw::net {
class ActionResult;
}

namespace kw::core {

class CommandSender;
class KWManager;

/// The command channel: one send gate for all game commands and one dispatcher for their replies.
///
/// A reply first replaces the state blocks that it carries, then runs the handlers of its word, then opens the gate if
/// the command that it answers closed it: a command that a handler sent meanwhile keeps it closed until its own answer.
/// Whatever word a reply carries, what it opens follows the command that it answers: polls and bare words never close
/// or open the gate. For "zdzdjieguo", "yijianequipjianghunstart", "chuzheng", "checkyuanzhengisfirst",
/// "checkshangluoisfirst", "lianmengxuanzhan", "lianmengboss" and "getlianmenginfo" answered under their own word, the
/// handler must open it.
class KWGameManager {
public:
    using ReplyHandler = std::function<void(const Reply&)>;
    using FailureHandler = std::function<void()>;

    KWGameManager(CommandSender& sender, KWManager& state, Notices notices, std::function<bool()> popupOpen);

    /// Sends "word,arguments". While an ordinary command is in flight, another is refused and lost: that gives false.
    bool SetAction2000(std::string_view testpa, std::string_view pa = {});
    /// For a command that must not be lost: sends it now, or as soon as the gate opens.
    void SendWhenOpen(std::string_view word, std::string_view arguments = {});

    /// Retreats from the running battle.
    void Chetui() { SetAction2000("chetui"); }
    /// Asks for a surrender in the story part that is in view.
    void Zhaoxiang();

    // These send a bare word, and neither test nor close the gate.
    void GetMoney() { SendBare("getmoney"); }
    void GetJianghun() { SendBare("getjianghun"); }
    void GetWujiang() { SendBare("getwujiang"); }
    /// Sends nothing while a guarding pop-up is open.
    void MyWujiangs();

    /// A word may have several handlers; they run in the order added, and must live as long as the scene.
    void OnReply(const Words& words, const ReplyHandler& handler) { replyHandlers_.Add(words, handler); }
    /// Runs when a command of these words got no usable reply, or a handler of its reply threw. By then the gate is
    /// open again and, unless the word polls, the player has been told.
    void OnFailure(const Words& words, const FailureHandler& handler) { failureHandlers_.Add(words, handler); }
    std::vector<std::string_view> HandledWords() const { return replyHandlers_.AllWords(); }

    /// From a handler: opens the gate if the command being answered closed it, so that the handler may send the next.
    /// Elsewhere: opens it whatever is in flight.
    void ReleaseGate();
    /// Dispatches one reply to the command `word`, which held `closing`.
    void TestCallBack(const net::ActionResult& result, std::string_view word, SendGate::Token closing);
    /// Sends what `SendWhenOpen` holds, as far as the gate allows. Runs after each reply and each frame.
    void SendWaiting();

    /// Closed while an ordinary command is in flight.
    SendGate isSending;

private:
    struct Command {
        std::string word, arguments;
    };

    void SendBare(std::string_view word);
    void Send(std::string_view word, const std::string& command, SendGate::Token closing);
    void Fail(std::string_view word, SendGate::Token closing);
    void Dispatch(const net::ActionResult& result, std::string_view word, SendGate::Token closing);
    void WarnOfFullBags(std::string_view word) const;

    CommandSender& sender_;
    KWManager& state_;
    Notices notices_;
    std::function<bool()> popupOpen_;
    HandlersByWord<ReplyHandler> replyHandlers_;
    HandlersByWord<FailureHandler> failureHandlers_;
    std::deque<Command> waiting_;
    /// The closing of the command whose reply is being dispatched, if any.
    std::optional<SendGate::Token> answering_;
};

}  // namespace kw::core
