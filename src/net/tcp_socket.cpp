/*
 * Opens and uses a non-blocking TCP socket whose waits a waker can cut short. Connect looks up the
 * addresses and tries them in turn until one connects or none is left. Send, Receive and
 * AwaitConnection wait in WaitFor, which polls the socket and the waker together and reports
 * ready, rung or late; a stop comes out as Stopped. Each attempt owns its descriptor, so a failed
 * one is closed when it goes out of scope.
 */
#include "net/tcp_socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <future>
#include <system_error>
#include <thread>

#include "base/log.h"
#include "base/lookup.h"

namespace kw::net {
namespace {

constexpr int kHighestPort = 65535;

using Addresses = std::shared_ptr<addrinfo>;

[[noreturn]] void ThrowSystemError(int number, const char* what) {
    throw std::system_error(number, std::generic_category(), what);
}

bool ShouldRetry(int number) { return IsOneOf(number, EAGAIN, EINTR); }

/// Null when the name is not found.
Addresses LookUpNow(const std::string& host, int port, int family, int flags) {
    const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_family = family, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return nullptr;
    return {found, freeaddrinfo};
}

Addresses LookUp(const std::string& host, int port, int family, Deadline deadline, const Waker& waker) {
    using namespace std::chrono_literals;
    if (Addresses literal = LookUpNow(host, port, family, AI_NUMERICHOST)) return literal;

    // The resolver cannot be interrupted, so it gets a thread that may be left behind.
    std::packaged_task<Addresses()> task([=] { return LookUpNow(host, port, family, 0); });
    // Taken before the task moves into the thread. Dropping this future does not block, unlike one
    // from std::async, and the task holds copies of its arguments, so it may outlive this call.
    std::future<Addresses> answer = task.get_future();
    std::thread(std::move(task)).detach();
    // In steps, so that a close need not wait for the resolver.
    while (answer.wait_for(10ms) != std::future_status::ready) {
        if (waker.Stopping()) throw Stopped();
        if (std::chrono::steady_clock::now() >= deadline) ThrowSystemError(ETIMEDOUT, "host lookup");
    }
    Addresses addresses = answer.get();
    if (!addresses) throw std::runtime_error("host not found");
    return addresses;
}

/// An equal share of the time left, so that an address that never answers leaves time for those after it.
Deadline ShareOf(Deadline deadline, const addrinfo* address) {
    int addresses = 0;
    for (; address; address = address->ai_next) ++addresses;
    const Deadline now = std::chrono::steady_clock::now();
    // With 9 s left and three addresses the first gets 3 s; the last gets all that remains. The
    // address must not be null, or this divides by zero.
    return now + (deadline - now) / addresses;
}

}  // namespace

std::unique_ptr<TcpSocket> TcpSocket::Connect(const std::string& host, int port, const std::string& referenceHost,
                                              Deadline deadline, Waker& waker) {
    if (port < 0 || port > kHighestPort) throw std::out_of_range("no such port");
    // The first address of the reference host fixes the family for the real host. Both lookups
    // draw on the same deadline.
    const int family =
        referenceHost.empty() ? AF_UNSPEC : LookUp(referenceHost, port, AF_UNSPEC, deadline, waker)->ai_family;
    const Addresses addresses = LookUp(host, port, family, deadline, waker);

    int error = 0;
    for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
        LogDebug("{}", address->ai_family == AF_INET6 ? "Connect InterNetworkV6" : "Connect InterNetwork");
        const int descriptor = socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
        if (descriptor < 0) {
            // Kept in case no later address works: the last error is the one thrown.
            error = errno;
            continue;
        }
        std::unique_ptr<TcpSocket> attempt(new TcpSocket(descriptor));
        const int on = 1;
        setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        error = connect(descriptor, address->ai_addr, address->ai_addrlen) == 0 ? 0 : errno;
        if (error == EINPROGRESS) error = attempt->AwaitConnection(ShareOf(deadline, address), waker);
        if (error == 0) return attempt;
    }
    ThrowSystemError(error, "connect");
}

TcpSocket::~TcpSocket() { close(descriptor_); }

bool TcpSocket::Send(BytesView bytes, Deadline deadline, Waker& waker) {
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, writing to a closed socket would end the process.
        const ssize_t sent = send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent >= 0) {
            bytes.remove_prefix(sent);
        } else if (!ShouldRetry(errno)) {
            ThrowSystemError(errno, "send");
        } else if (WaitFor(POLLOUT, deadline, waker) == Woken::Late) {
            // Reached on a time-out alone, as ready and rung go round to try again. Part of the
            // bytes may be out already.
            return false;
        }
    }
    return true;
}

bool TcpSocket::Receive(Bytes& received, Deadline deadline, Waker& waker) {
    // A ring or a time-out also gives true, with nothing added; false means that the other side
    // has ended its stream.
    if (WaitFor(POLLIN, deadline, waker) != Woken::Ready) return true;
    std::array<char, 64 << 10> piece;
    const ssize_t count = recv(descriptor_, piece.data(), piece.size(), 0);
    if (count < 0 && !ShouldRetry(errno)) ThrowSystemError(errno, "receive");
    if (count > 0) received.append(piece.data(), count);
    return count != 0;
}

void TcpSocket::Shutdown() { shutdown(descriptor_, SHUT_RDWR); }

TcpSocket::Woken TcpSocket::WaitFor(short events, Deadline deadline, Waker& waker) const {
    using namespace std::chrono;
    std::array watched{pollfd{.fd = descriptor_, .events = events}, pollfd{.fd = waker.Descriptor(), .events = POLLIN}};
    while (true) {
        if (waker.Stopping()) throw Stopped();
        // Rounded up, so that 0.4 ms left waits 1 ms instead of reporting Late too early. Past the
        // deadline the time is 0, and the poll still notices what is ready.
        const auto left = ceil<milliseconds>(deadline - steady_clock::now()).count();
        const int ready = poll(watched.data(), watched.size(), left > 0 ? static_cast<int>(left) : 0);
        if (ready < 0) {
            if (!ShouldRetry(errno)) ThrowSystemError(errno, "poll");
        } else if (watched[1].revents != 0) {
            // Cleared before asking again, so that a stop whose ring is cleared here is still
            // seen.
            waker.Clear();
            if (waker.Stopping()) throw Stopped();
            return Woken::Rung;
        } else {
            return ready > 0 ? Woken::Ready : Woken::Late;
        }
    }
}

int TcpSocket::AwaitConnection(Deadline deadline, Waker& waker) const {
    // A ring for a newly queued request must not end the attempt, so it waits again, up to the
    // same deadline.
    Woken woken = Woken::Rung;
    while (woken == Woken::Rung) woken = WaitFor(POLLOUT, deadline, waker);
    if (woken == Woken::Late) return ETIMEDOUT;
    int error = 0;
    socklen_t size = sizeof error;
    // Writable means that the attempt is over, not that it worked; SO_ERROR holds the outcome, 0
    // for success.
    return getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

}  // namespace kw::net
