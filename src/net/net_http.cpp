// The front end's HTTP road.

#include "base/log.h"
#include "net/exchange.h"
#include "net/game_action.h"
#include "net/http_package.h"
#include "net/net.h"
#include "platform/clock.h"

namespace kw::net {

void Net::HttpRequest(NetPackage request, const ActionParam& parameters) {
    // The client rings the exchange's bell, so WaitForDelivery wakes for HTTP as well as for the
    // socket.
    if (!http_) http_ = std::make_unique<HttpClient>(exchange_->bell);
    const std::string address = writer_.GetUrl();
    const Bytes bytes = request.Action->Send(writer_, parameters);
    // A GET carries the bytes as its query: address "a" with bytes "d=x" asks for "a?d=x".
    const int id = writer_.IsGet() ? http_->Start(fmt::format("{}?{}", address, bytes), std::nullopt)
                                   : http_->Start(address, bytes);
    request.Reader = std::make_shared<NetReader>(HeadFormater);
    // Stores a copy, because Notify still reads the request below.
    httpRequests_.emplace(id, std::make_unique<HttpPackage>(HttpPackage{request}));
    Notify(request, Status::eStartRequest);
}

// Lateness is judged when the response is taken: a request sent at 1000 ms is still in time at
// 31000 ms and over time at 31001 ms.
void Net::UpdateHttp() {
    if (!http_) return;
    for (HttpResponse& response : http_->TakeResponses()) {
        // Taking the entry out first keeps the package alive and out of reach while callbacks send
        // or drop requests.
        const auto request = httpRequests_.extract(response.id);
        if (!request) continue;
        HttpPackage& package = *request.mapped();
        package.WwwObject = std::move(response);
        package.IsOverTime = clock_.NowMillis() - package.SendTime > OVER_TIME * 1000;
        Attempt("Delivering an HTTP reply", [&] {
            // The end is announced before delivery, so a request sent from the callback announces
            // its start after it.
            Notify(package, Status::eEndRequest);
            OnHttpRespond(package);
        });
    }
}

void Net::OnHttpRespond(const HttpPackage& package) {
    if (const std::optional<std::string> error = package.error()) {
        Refuse(package, {package.IsOverTime ? Failure::Kind::TimeOut : Failure::Kind::Send, *error});
        return;
    }

    NetReader& reader = *package.Reader;
    // Starts as false so that an exception while unpacking or parsing ends in the Decode failure
    // below.
    bool parsed = false;
    Attempt("Reading an HTTP reply", [&] {
        parsed = reader.pushNetStream(package.GetResponse(), NetworkType::Http, writer_.ResponseContentType());
    });
    if (!parsed) {
        Fail(*package.Action, {Failure::Kind::Decode, "the reply has no readable head"});
    } else if (reader.StatusCode() == NetSuccess) {
        // Only status 0 gets this far; the socket road instead compares with kFirstFailureStatus.
        OnRespond(package);
    } else {
        Refuse(package, {Failure::Kind::Status, reader.Description()});
    }
}

void Net::Notify(const NetPackage& package, Status status) const {
    if (package.HasLoading && RequestNotify) RequestNotify(status);
}

}  // namespace kw::net
