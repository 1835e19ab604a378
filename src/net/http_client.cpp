/*
 * Runs HTTP requests through libcurl on a thread of its own. Start queues a Transfer in starting_,
 * Run hands it to curl and drives it, and Complete puts the response in responses_ and rings the
 * bell, after which TakeResponses collects it. The mutex guards these two lists, through which the
 * threads pass their work. Failed requests come back the same way, as a response with its error
 * set.
 */
#include "net/http_client.h"

#include <curl/curl.h>

#include <map>
#include <utility>

#include "net/doorbell.h"

namespace kw::net {
namespace {

/// A request that runs over time is reported, not cancelled; this only ends one that would hang for good.
constexpr long kGiveUpSeconds = 120;
// The longest sleep without any activity. Start and the destructor cut it short by waking curl.
constexpr int kIdleMillis = 60'000;

CURLM* NewMulti() {
    CURLM* multi = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi) throw std::runtime_error("HTTP is not available");
    return multi;
}

}  // namespace

/// One request and the response that it gathers.
class HttpClient::Transfer {
public:
    Transfer(int id, const std::string& address, const std::optional<Bytes>& body) : response_{.id = id} {
        if (!Handle()) throw std::bad_alloc();
        Set(CURLOPT_URL, address.c_str());
        // The address comes from the server list, and must not reach files or other services.
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps curl from using signals for its timeouts, which does not go well with several
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Makes an HTTP status of 400 or more an error of the transfer.
        Set(CURLOPT_FAILONERROR, 1L);
        Set(CURLOPT_TIMEOUT, kGiveUpSeconds);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Gather);
        // Curl keeps this pointer, so a Transfer must stay at one address; the lists and the map
        // therefore hold it by unique_ptr.
        Set(CURLOPT_WRITEDATA, this);
        if (!body) return;
        // The size must be set before the body, because curl copies that many bytes at once.
        // Without it the body would end at its first zero byte.
        Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
        Set(CURLOPT_COPYPOSTFIELDS, body->data());
    }

    CURL* Handle() const { return handle_.get(); }

    HttpResponse Finish(CURLcode outcome) {
        // An error noted by Gather is kept, as curl would only report that writing failed.
        if (outcome != CURLE_OK && !response_.error) response_.error = curl_easy_strerror(outcome);
        curl_header* encoding = nullptr;
        if (curl_easy_header(Handle(), "Content-Encoding", 0, CURLH_HEADER, -1, &encoding) == CURLHE_OK) {
            response_.contentEncoding = encoding->value;
        }
        // Moves the response out, so this may be called once per transfer.
        return std::move(response_);
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); }

    static std::size_t Gather(char* bytes, std::size_t, std::size_t count, void* transfer) {
        HttpResponse& response = static_cast<Transfer*>(transfer)->response_;
        if (response.body.size() + count > kMaxReplyBytes) {
            response.error = ReplyTooLarge().what();
            // Taking fewer bytes than were offered makes curl abort the transfer.
            return 0;
        }
        response.body.append(bytes, count);
        return count;
    }

    std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl_easy_init(), curl_easy_cleanup};
    HttpResponse response_;
};

// The thread starts within the initializer list, so the members that Run uses must be declared
// before thread_.
HttpClient::HttpClient(Doorbell& bell)
    : bell_(bell), multi_(NewMulti(), [](CURLM* multi) { curl_multi_cleanup(multi); }), thread_([this] { Run(); }) {}

HttpClient::~HttpClient() {
    // The flag has to be set before the wakeup. The other way round, the thread could wake, see no
    // flag and go back to sleep.
    stopping_ = true;
    curl_multi_wakeup(multi_.get());
    thread_.join();
}

int HttpClient::Start(const std::string& address, const std::optional<Bytes>& body) {
    // Built before the lock is taken, so a constructor that throws leaves nothing queued. As
    // lastId_ is also raised outside the lock, Start is for one thread at a time.
    auto transfer = std::make_unique<Transfer>(++lastId_, address, body);
    const std::scoped_lock lock(mutex_);
    starting_.push_back(std::move(transfer));
    curl_multi_wakeup(multi_.get());
    return lastId_;
}

bool HttpClient::HasResponse() const {
    const std::scoped_lock lock(mutex_);
    return !responses_.empty();
}

std::vector<HttpResponse> HttpClient::TakeResponses() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(responses_, {});
}

void HttpClient::Run() {
    CURLM* const multi = multi_.get();
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    while (!stopping_) {
        for (auto& transfer : TakeStarting()) {
            CURL* const handle = transfer->Handle();
            curl_multi_add_handle(multi, handle);
            running.emplace(handle, std::move(transfer));
        }
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* ended = curl_multi_info_read(multi, &count)) {
            CURL* const handle = ended->easy_handle;
            // The message is void once its handle is removed, so the result is used first. The
            // transfer is erased last, since that frees the handle.
            Complete(running.at(handle)->Finish(ended->data.result));
            curl_multi_remove_handle(multi, handle);
            running.erase(handle);
        }
        // Curl remembers a wakeup that comes before the poll, so a request queued after
        // TakeStarting does not wait out the sleep.
        curl_multi_poll(multi, nullptr, 0, kIdleMillis, nullptr);
    }
    // Detaches the handles before the map frees them; requests cut off here give no response.
    for (const auto& [handle, transfer] : running) curl_multi_remove_handle(multi, handle);
}

HttpClient::Transfers HttpClient::TakeStarting() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(starting_, {});
}

void HttpClient::Complete(HttpResponse response) {
    {
        const std::scoped_lock lock(mutex_);
        responses_.push_back(std::move(response));
    }
    // Rung only after the response is stored, so that whoever wakes finds it.
    bell_.Ring();
}

}  // namespace kw::net
