// The front end's socket road.

#include "base/fields.h"
#include "base/log.h"
#include "net/exchange.h"
#include "net/game_action.h"
#include "net/net.h"
#include "net/socket_connect.h"
#include "platform/clock.h"

namespace kw::net {

bool Net::IsConnected() const { return mSocket && mSocket->IsOpen(); }

void Net::OnApplicationQuit() {
    // Lets the destructor run this again after an explicit quit.
    if (!mSocket) return;
    mSocket->Close(false);
    mSocket.reset();
    LogDebug("appquit");
}

void Net::ReBuildHearbeat() {
    if (mSocket) mSocket->ReBuildHearbeat();
}

void Net::PushActionPool(int actionId, std::shared_ptr<GameAction> action) {
    exchange_->PushActionPool(actionId, std::move(action));
}

void Net::RemoveActionPool(int actionId) { exchange_->RemoveActionPool(actionId); }

void Net::SocketRequest(NetPackage request, const ActionParam& parameters, bool debug) {
    // Runs before SelectConnection, so it shows the previous host, or nothing before the first
    // connection.
    if (debug) LogDebug("{}----{}", writer_.GetUrl(), mSocket ? mSocket->GetHost() : "");
    // Comes before the action is encoded, so a malformed address throws with nothing sent. From
    // here on mSocket is set.
    SelectConnection();
    const Bytes bytes = request.Action->Send(writer_, parameters);
    // Read after the action's Send and before the next line moves the request, and its action with
    // it, away.
    const int msgId = request.Action->Head.MsgId;
    SocketPackage package{std::move(request), msgId};
    if (debug) {
        LogDebug("msocket");
        mSocket->Senddebug(bytes, std::move(package), HeadFormater);
    } else {
        mSocket->Send(bytes, std::move(package), HeadFormater);
    }
}

void Net::SelectConnection() {
    const std::string address = writer_.GetUrl();
    // "game:9001" gives host "game" and port 9001.
    const Fields parts(address, ':');
    const std::string host = parts.Text(0);
    const int port = parts.Int(1);

    // Another port on the same host may be another server.
    if (mSocket && mSocket->GetHost() == host && mSocket->GetPort() == port) return;
    if (mSocket) {
        mSocket->Close(true);
        LogDebug("change");
        // These requests can get no reply from the new server. They are only queued here and fail
        // in the next Update, because Send must not call back itself.
        for (const SocketPackage& request : exchange_->TakeWaiting()) stranded_.push_back(request.Action);
    }
    mSocket = std::make_unique<SocketConnect>(host, port, writer_, *exchange_, settings_);
}

void Net::UpdateSocket() {
    while (!stranded_.empty()) {
        // The action leaves the queue before its callback runs, since that callback may send to
        // yet another server and add to the queue, or drop everything in it.
        const std::shared_ptr<GameAction> action = std::move(stranded_.front());
        stranded_.pop_front();
        Fail(*action, {Failure::Kind::Send, "the server was changed"});
    }
    exchange_->ProcessTimeOut(clock_.NowMillis());
    // At most one reply and one push are taken for each call. If a callback throws, what was not
    // yet taken stays for the next Update.
    if (const auto reply = exchange_->Dequeue()) OnSocketRespond(*reply);
    if (auto push = exchange_->DequeuePush()) OnPushCallback(std::move(*push));
    // Comes last, so listeners hear of the loss after the reply and the push taken above.
    if (exchange_->TakeConnectionLost()) connectionLost.Emit();
}

// The transport's own errors also go to OnRespond, without a reader, so the action sees them
// before they become a failure.
void Net::OnSocketRespond(const SocketPackage& package) {
    if (package.ErrorCode < kFirstFailureStatus) {
        OnRespond(package);
    } else {
        Refuse(package, {Failure::Kind::Status, package.ErrorMsg});
    }
}

void Net::OnPushCallback(SocketPackage package) {
    // Heartbeat replies answer no request and need no action.
    if (package.ActionId == kHeartbeatAction) return;
    // A push has no request behind it, so a fresh action without callbacks decodes it. NewAction
    // throws for an unknown id, which is why it runs inside Attempt.
    Attempt("A push", [&] {
        package.Action = NewAction(package.ActionId);
        OnRespond(package);
    });
}

}  // namespace kw::net
