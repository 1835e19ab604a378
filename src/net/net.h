#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/signal.h"
#include "net/action_factory.h"
#include "net/action_param.h"
#include "net/failure.h"
#include "net/net_settings.h"
#include "net/net_writer.h"

namespace kw::platform {
class Clock;
}

namespace kw::net {

class Exchange;
class HttpClient;
class IHeadFormater;
class NetReader;
class SocketConnect;
struct HttpPackage;
struct NetPackage;
struct SocketPackage;

/// The one way to the server: sends a request by socket or HTTP, as the writer's address says, and calls back from
/// Update. It outlives scene reloads. Every operation, and every callback, runs on the main thread.
class Net {
public:
    enum class Status { eStartRequest = 0, eEndRequest = 1 };
    enum class eNetError { eConnectFailed = 0, eTimeOut = 1 };
    using RequestNotifyDelegate = std::function<void(Status)>;
    using NetError = std::function<void(eNetError, int actionId, const std::string& text)>;
    using CommonDataCallback = std::function<bool(NetReader*)>;

    static constexpr int NetSuccess = 0;
    /// The seconds after which an HTTP reply comes too late.
    static constexpr int OVER_TIME = 30;

    /// The writer and the clock must outlive it.
    Net(NetWriter& writer, const platform::Clock& clock, NetSettings settings = {});
    ~Net();

    /// Send(2000, onReply, {{"testpa", command}}, true, onFailure).
    /// A later Update calls `callback`, or `onFailure`, or both when the callback throws; Send itself calls neither.
    /// Throws, with nothing sent, for an unknown action id or a socket address that is not "host:port".
    void Send(int actionId, ReplyCallback callback, const ActionParam& parameters = {}, bool showLoading = true,
              FailureCallback onFailure = {});
    /// The same, with more in the log.
    void Senddebug(int actionId, ReplyCallback callback, const ActionParam& parameters = {}, bool showLoading = true,
                   FailureCallback onFailure = {});

    /// Once a frame: at most one time-out, one socket reply and one push, and every HTTP request that has ended.
    void Update();

    /// For a scene reload: no request sent so far calls back, is reported or counts as in flight.
    void DropPendingRequests();
    /// Requests whose outcome has not been delivered yet.
    int RequestsInFlight() const;
    /// Blocks, in real time, until Update has something to deliver. False when the wait ran out.
    bool WaitForDelivery(std::chrono::milliseconds wait);
    /// Whether the socket is open, so that its replies can still come.
    bool IsConnected() const;

    /// Closes the connection, as the application quits.
    void OnApplicationQuit();
    /// Makes the heartbeat carry the writer's present session.
    void ReBuildHearbeat();
    /// Has the action decode every reply with this action id that answers no request.
    void PushActionPool(int actionId, std::shared_ptr<GameAction> action);
    void RemoveActionPool(int actionId);

    void OnNetError(int actionId, const std::string& text) const;
    void OnNetTimeOut(int actionId) const;

    NetWriter& Writer() const { return writer_; }

    /// From Update, after the socket closed for any reason but a change of server.
    Signal<> connectionLost;
    /// From Update: a text for the server, to be sent as "errorinfo". A failed "errorinfo" never comes here.
    /// The request's own `onFailure` runs after it, and so can open a send gate that the report has closed.
    Signal<const std::string&> errorToReport;

    ActionFactory actions;
    std::shared_ptr<const IHeadFormater> HeadFormater;
    /// Told of the start and end of each HTTP request that shows the loading indicator.
    RequestNotifyDelegate RequestNotify;
    /// Told of refused requests and failed HTTP requests. At first it writes them to the error log.
    NetError NetErrorCallback;
    /// Asked before every decode, with null when no reply came; false stops the decode.
    CommonDataCallback CommonCallback;

private:
    std::shared_ptr<GameAction> NewAction(int actionId, ReplyCallback callback = {},
                                          FailureCallback onFailure = {}) const;
    void Request(std::shared_ptr<GameAction> action, const ActionParam& parameters, bool showLoading, bool debug);
    bool HasDelivery() const;

    void SocketRequest(NetPackage request, const ActionParam& parameters, bool debug);
    void SelectConnection();
    void UpdateSocket();
    void OnSocketRespond(const SocketPackage& package);
    void OnPushCallback(SocketPackage package);

    void HttpRequest(NetPackage request, const ActionParam& parameters);
    void UpdateHttp();
    void OnHttpRespond(const HttpPackage& package);
    void Notify(const NetPackage& package, Status status) const;

    void OnRespond(const NetPackage& package);
    void Refuse(const NetPackage& package, const Failure& failure) const;
    static void Fail(const GameAction& action, const Failure& failure);
    void Report(const GameAction& action) const;

    NetWriter& writer_;
    const platform::Clock& clock_;
    const NetSettings settings_;
    const std::unique_ptr<Exchange> exchange_;
    std::unique_ptr<SocketConnect> mSocket;
    /// Requests that were still waiting for the previous server.
    std::deque<std::shared_ptr<GameAction>> stranded_;
    std::unique_ptr<HttpClient> http_;
    std::map<int, std::unique_ptr<HttpPackage>> httpRequests_;
};

}  // namespace kw::net
