#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/bytes.h"

namespace kw::net {

class Doorbell;

/// How one HTTP request ended.
struct HttpResponse {
    /// The number that HttpClient::Start gave.
    int id = 0;
    /// None for success.
    std::optional<std::string> error;
    std::string contentEncoding;
    Bytes body;
};

/// Carries out HTTP and HTTPS requests side by side on a thread of its own, and rings when one ends.
class HttpClient {
public:
    explicit HttpClient(Doorbell& bell);
    ~HttpClient();

    /// A POST of the body, or a GET without one.
    int Start(const std::string& address, const std::optional<Bytes>& body);
    bool HasResponse() const;
    /// In the order in which the requests ended.
    std::vector<HttpResponse> TakeResponses();

private:
    class Transfer;
    using Transfers = std::vector<std::unique_ptr<Transfer>>;

    void Run();
    Transfers TakeStarting();
    void Complete(HttpResponse response);

    Doorbell& bell_;
    std::unique_ptr<void, void (*)(void*)> multi_;
    int lastId_ = 0;

    mutable std::mutex mutex_;
    Transfers starting_;
    std::vector<HttpResponse> responses_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace kw::net
