/*
 * Serves all connections on one thread, which sleeps in poll until a client, a listening socket or
 * the stop event wakes it. Pump appends received bytes to a connection's input, ServeInput cuts
 * whole requests from it and passes them to the Serve function, and Wrap puts the replies into the
 * output, which Pump sends as far as the socket takes it. Another thread may call DropConnections
 * meanwhile, so the connection list is used under the mutex, and only Run removes from it.
 */
#include "sandbox/listener.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <system_error>
#include <vector>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "sandbox/wire.h"

namespace kw::sandbox {
namespace {

constexpr std::size_t kCountSize = 4;
constexpr std::size_t kLargestRequest = 4 << 20;
constexpr std::size_t kCompressFrom = 10 << 10;

void Check(int result) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), "sandbox socket");
}

void SwitchOn(int socket, int level, int option) {
    const int on = 1;
    setsockopt(socket, level, option, &on, sizeof on);
}

/// Removes `headSize + size` bytes from the input and gives the last `size` of them; none until they are all there.
std::optional<std::string> TakeBody(std::string& input, std::size_t headSize, int size) {
    // Checked before the sum below, where a negative size would turn into a huge unsigned number.
    // The exception ends the connection, as there is no telling where the next request would
    // start.
    if (size < 0 || static_cast<std::size_t>(size) > kLargestRequest) throw MalformedText("impossible request length");
    if (input.size() < headSize + size) return std::nullopt;
    std::string body = input.substr(headSize, size);
    input.erase(0, headSize + size);
    return body;
}

std::optional<std::string> TakeFrame(std::string& input) { return TakeBody(input, kCountSize, DecodeInt(input)); }

/// The body of a POST, or the query of a GET.
std::optional<std::string> TakeHttpRequest(std::string& input) {
    constexpr std::string_view kEndOfHead = "\r\n\r\n";
    constexpr std::string_view kLength = "\ncontent-length:";
    const std::size_t end = input.find(kEndOfHead);
    if (end == input.npos) return std::nullopt;

    const std::string head = input.substr(0, end);
    std::string lower = head;
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // Lower-casing keeps every position, so one found in lower also fits head. The newline in
    // kLength lets the name match only at the start of a line.
    const std::size_t length = lower.find(kLength);
    const int size = length == lower.npos ? 0 : ParseInt(Before(head.substr(length + kLength.size()), '\r'));
    const auto body = TakeBody(input, end + kEndOfHead.size(), size);
    if (!body || !head.starts_with("GET ")) return body;
    // "GET /a?x=1 HTTP/1.1" gives "?x=1", with the question mark. Without one, the min makes the
    // substring empty instead of letting substr throw.
    return std::string(Before(head.substr(std::min(head.find('?'), head.size())), ' '));
}

std::string Wrap(const std::string& reply, bool http) {
    const bool compress = reply.size() >= kCompressFrom;
    const std::string bytes = compress ? Gzip(reply) : reply;
    if (!http) return Counted(bytes);
    // Content-Length counts the bytes as sent, after compression.
    return fmt::format("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n{}Content-Length: {}\r\n\r\n{}",
                       compress ? "Content-Encoding: gzip\r\n" : "", bytes.size(), bytes);
}

// Must be called right after the failed call, before anything else can change errno.
bool WouldWait() { return errno == EAGAIN || errno == EINTR; }

}  // namespace

// When Check throws, the object was never complete, so its destructor does not run and -1 is never
// closed.
Listener::Descriptor::Descriptor(int number) : number_(number) { Check(number); }

Listener::Descriptor::~Descriptor() { close(number_); }

Listener::Listener(int port, int zones) : stop_(eventfd(0, EFD_CLOEXEC)) {
    for (int zone = 1; zone <= zones; ++zone) {
        const Descriptor& listening =
            sockets_.emplace_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        SwitchOn(listening, SOL_SOCKET, SO_REUSEADDR);
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(zone == 1 ? port : 0)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        Check(bind(listening, reinterpret_cast<sockaddr*>(&address), size));
        Check(listen(listening, SOMAXCONN));
        // Port 0 lets the system pick a free port, so the real number is known only after bind and
        // is read back here.
        Check(getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size));
        ports_.push_back(ntohs(address.sin_port));
    }
}

Listener::~Listener() {
    // Wakes the poll in Run, which then returns. The join must come before the sockets and
    // connections are destroyed, as the thread still uses them.
    eventfd_write(stop_, 1);
    if (thread_.joinable()) thread_.join();
}

void Listener::Start(Serve serve) {
    serve_ = std::move(serve);
    thread_ = std::thread([this] { Run(); });
}

void Listener::DropConnections() {
    // Clients still waiting in the backlog are taken first, so that they are dropped too. It locks
    // the mutex itself, so it has to be called before the lock below.
    AcceptWaiting();
    const std::lock_guard lock(mutex_);
    // Only shuts the socket down: recv in Pump then ends the connection, and Run removes and
    // closes it.
    for (const Connection& connection : connections_) shutdown(connection.socket, SHUT_RDWR);
}

void Listener::AcceptWaiting() {
    const std::lock_guard lock(mutex_);
    for (std::size_t zone = 0; zone < sockets_.size(); ++zone) {
        // The listening sockets do not block, so accept4 fails once nobody is waiting, and that
        // ends the loop.
        for (int client = 0; (client = accept4(sockets_[zone], nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
            SwitchOn(client, IPPROTO_TCP, TCP_NODELAY);
            connections_.emplace_back(client, ++accepted_, static_cast<int>(zone) + 1);
        }
    }
}

void Listener::Run() {
    while (true) {
        AcceptWaiting();
        std::vector<pollfd> watched;
        std::vector<std::list<Connection>::iterator> open;
        {
            const std::lock_guard lock(mutex_);
            for (auto connection = connections_.begin(); connection != connections_.end(); ++connection) {
                // Asks for POLLOUT only while output is pending, since a socket is nearly always
                // writable and poll would return at once, again and again.
                const short events = connection->output.empty() ? POLLIN : POLLIN | POLLOUT;
                watched.push_back({connection->socket, events});
                // The iterator stays valid without the lock, as a list does not move its elements
                // when others are added.
                open.push_back(connection);
            }
        }
        // These come after the connections, so that watched[i] belongs to open[i], and stop_ comes
        // last for back(). A listening socket only wakes the loop; AcceptWaiting takes its clients
        // on the next round.
        for (const Descriptor& listening : sockets_) watched.push_back({listening, POLLIN});
        watched.push_back({stop_, POLLIN});
        poll(watched.data(), watched.size(), -1);
        if (watched.back().revents != 0) return;

        for (std::size_t i = 0; i < open.size(); ++i) {
            if (watched[i].revents == 0 || Pump(*open[i])) continue;
            const std::lock_guard lock(mutex_);
            connections_.erase(open[i]);
        }
    }
}

bool Listener::Pump(Connection& connection) {
    std::array<char, 16 << 10> buffer;
    // One read per round is enough, because poll reports the socket again while bytes are left.
    // After a wake-up for output alone this fails with EAGAIN, which is no error.
    const ssize_t received = recv(connection.socket, buffer.data(), buffer.size(), 0);
    if (received == 0 || (received < 0 && !WouldWait())) return false;
    if (received > 0) connection.input.append(buffer.data(), received);
    if (!Attempt("A sandbox connection", [&] { ServeInput(connection); })) return false;

    if (connection.output.empty()) return true;
    // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE that would end the
    // process. What was not sent stays in output for the next POLLOUT.
    const ssize_t sent = send(connection.socket, connection.output.data(), connection.output.size(), MSG_NOSIGNAL);
    if (sent < 0) return WouldWait();
    connection.output.erase(0, sent);
    return true;
}

void Listener::ServeInput(Connection& connection) {
    std::string& input = connection.input;
    while (input.size() >= kCountSize) {
        // Read as a frame's length, either word would be far beyond the largest request.
        const bool http = connection.peer.http = input.starts_with("POST") || input.starts_with("GET ");
        const auto payload = http ? TakeHttpRequest(input) : TakeFrame(input);
        if (!payload) return;
        if (const auto reply = serve_(connection.peer, *payload)) connection.output += Wrap(*reply, http);
    }
}

}  // namespace kw::sandbox
