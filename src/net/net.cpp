/*
 * Starts requests and turns their outcomes into callbacks. Request wraps an action in a package,
 * and the writer's address decides between the socket and HTTP. Update later drains both, and
 * outcomes that pass the transport's checks meet in OnRespond, which decodes them and calls the
 * action back. Failures go through Fail to the request's own failure callback. Unfinished requests
 * are spread over the exchange, the stranded actions and the HTTP map, so counting and dropping
 * have to cover all three.
 */
#include "net/net.h"

#include "base/log.h"
#include "net/exchange.h"
#include "net/game_action.h"
#include "net/http_package.h"
#include "net/socket_connect.h"
#include "platform/clock.h"

namespace kw::net {
namespace {

/// Why a package that has no reader got no reply.
Failure TransportFailure(const NetPackage& package) {
    // Any other code, 0 included, counts as a failed send.
    const bool timedOut = package.ErrorCode == NetPackage::kTimedOut;
    return {timedOut ? Failure::Kind::TimeOut : Failure::Kind::Send, package.ErrorMsg};
}

}  // namespace

// The exchange exists from the start, while the socket and the HTTP client are made by the first
// request that needs them.
Net::Net(NetWriter& writer, const platform::Clock& clock, NetSettings settings)
    : HeadFormater(std::make_shared<DefaultHeadFormater>()),
      NetErrorCallback(
          [](eNetError, int actionId, const std::string& text) { LogError("Net error:{}-{}", actionId, text); }),
      writer_(writer),
      clock_(clock),
      settings_(std::move(settings)),
      exchange_(std::make_unique<Exchange>()) {}

// The socket closes while the exchange it works with still exists. The HTTP client is declared
// after the exchange, so it is destroyed before the bell it rings.
Net::~Net() { OnApplicationQuit(); }

void Net::Send(int actionId, ReplyCallback callback, const ActionParam& parameters, bool showLoading,
               FailureCallback onFailure) {
    Request(NewAction(actionId, std::move(callback), std::move(onFailure)), parameters, showLoading, false);
}

void Net::Senddebug(int actionId, ReplyCallback callback, const ActionParam& parameters, bool showLoading,
                    FailureCallback onFailure) {
    LogDebug("sendbug{}", writer_.IsSocket() ? "True" : "False");
    Request(NewAction(actionId, std::move(callback), std::move(onFailure)), parameters, showLoading, true);
}

void Net::Update() {
    Attempt("Delivering from the socket", [this] { UpdateSocket(); });
    UpdateHttp();
}

void Net::DropPendingRequests() {
    exchange_->DropRequests();
    stranded_.clear();
    // The map is emptied before the first notice, so a RequestNotify that sends again cannot
    // disturb this loop. A response that still arrives for a dropped id finds no entry in
    // UpdateHttp and is skipped.
    for (const auto& [id, request] : std::exchange(httpRequests_, {})) Notify(*request, Status::eEndRequest);
}

int Net::RequestsInFlight() const {
    return exchange_->RequestsInFlight() + static_cast<int>(stranded_.size() + httpRequests_.size());
}

bool Net::WaitForDelivery(std::chrono::milliseconds wait) {
    const Deadline deadline = After(wait);
    while (true) {
        // Read before the check: a delivery that lands between the check and the wait has then
        // already raised the count, and the wait does not sleep through it.
        const std::uint64_t rings = exchange_->bell.Rings();
        if (HasDelivery()) return true;
        // A ring only prompts another look. The deadline is fixed once, so repeated rings do not
        // lengthen the wait.
        if (!exchange_->bell.WaitForRingAfter(rings, deadline)) return false;
    }
}

bool Net::HasDelivery() const {
    return exchange_->HasDelivery(clock_.NowMillis()) || !stranded_.empty() || (http_ && http_->HasResponse());
}

void Net::OnNetError(int actionId, const std::string& text) const {
    // The member is public and may be cleared, and calling an empty std::function would throw.
    if (NetErrorCallback) NetErrorCallback(eNetError::eConnectFailed, actionId, text);
}

void Net::OnNetTimeOut(int actionId) const {
    if (NetErrorCallback) NetErrorCallback(eNetError::eTimeOut, actionId, "timeout.");
}

std::shared_ptr<GameAction> Net::NewAction(int actionId, ReplyCallback callback, FailureCallback onFailure) const {
    std::shared_ptr<GameAction> action = actions.Create(actionId);
    if (!action) throw std::invalid_argument(fmt::format("Not found {} of GameAction object.", actionId));
    action->AddCallback(std::move(callback));
    action->onFailure = std::move(onFailure);
    return action;
}

void Net::Request(std::shared_ptr<GameAction> action, const ActionParam& parameters, bool showLoading, bool debug) {
    // Braced initialisers run in order, so the id is read before the next one moves the action
    // away.
    NetPackage request{.ActionId = action->ActionId(),
                       .Action = std::move(action),
                       .HasLoading = showLoading,
                       .SendTime = clock_.NowMillis()};
    if (writer_.IsSocket()) {
        SocketRequest(std::move(request), parameters, debug);
    } else {
        HttpRequest(std::move(request), parameters);
    }
}

// Offers the outcome to CommonCallback, then to the action's decoder, then to its callback; the
// first to refuse decides the failure. A package without a reader takes the same steps, and if
// none refuses, the last branch still fails it as TimeOut or Send.
void Net::OnRespond(const NetPackage& package) {
    GameAction& action = *package.Action;
    NetReader* const reader = package.Reader.get();
    // The text counts only when there was a reply to read. Without a reader the transport's own
    // error is the cause worth passing on.
    const auto unreadable = [&](std::string text) {
        LogDebug("Decode package fail.");
        Fail(action, reader ? Failure{Failure::Kind::Decode, std::move(text)} : TransportFailure(package));
    };

    if (CommonCallback && !CommonCallback(reader)) {
        unreadable("the reply was turned away");
    } else if (!action.TryDecodePackage(reader)) {
        Report(action);
        unreadable(action.Error());
    } else if (!action.OnCallback(action.GetResponseData())) {
        Report(action);
        Fail(action, {Failure::Kind::Callback, action.Error()});
    } else if (!reader) {
        Fail(action, TransportFailure(package));
    }
}

// For outcomes that are turned down before any decoding. The request's own callback hears of it
// first, the shared NetErrorCallback second.
void Net::Refuse(const NetPackage& package, const Failure& failure) const {
    Fail(*package.Action, failure);
    OnNetError(package.ActionId, failure.text);
}

void Net::Fail(const GameAction& action, const Failure& failure) {
    if (action.onFailure) Attempt("A request's failure callback", [&] { action.onFailure(failure); });
}

void Net::Report(const GameAction& action) const {
    if (action.ReportsFailure()) Attempt("Reporting a failure", [&] { errorToReport.Emit(action.Error()); });
}

}  // namespace kw::net
