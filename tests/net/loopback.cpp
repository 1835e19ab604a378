/*
 * Gives tests a blocking TCP server whose steps they take one at a time. A Listener binds a free
 * port and hands out a Peer for each accepted connection, and the Peer reads requests and writes
 * replies on it. Waiting goes through AwaitReadable, which turns a client that stays silent for
 * kPatience into an exception instead of a hung test. Each object owns its descriptors and closes
 * them when destroyed.
 */
#include "net/loopback.h"

#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace kw::net {
namespace {

void Check(bool holds, const char* what) {
    if (!holds) throw std::runtime_error(what);
}

void AwaitReadable(int descriptor) {
    pollfd watched{.fd = descriptor, .events = POLLIN};
    // A time-out gives 0 and an error -1, so both throw. A close by the client counts as readable
    // and is left for recv to find.
    Check(poll(&watched, 1, kPatience.count()) == 1, "the client did nothing");
}

std::shared_ptr<addrinfo> AddressOf(const std::string& host, int port) {
    // Numeric hosts alone are taken, so no name lookup can slow a test or fail it.
    const addrinfo hints{.ai_flags = AI_NUMERICHOST, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    Check(getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) == 0, "not an address");
    return {found, freeaddrinfo};
}

}  // namespace

Bytes Peer::Read(std::size_t count) {
    Bytes bytes(count, '\0');
    for (std::size_t filled = 0; filled < count;) {
        AwaitReadable(descriptor_);
        // One recv may give just part of what was asked for, so the loop goes on from where the
        // last one stopped.
        const ssize_t got = recv(descriptor_, bytes.data() + filled, count - filled, 0);
        Check(got > 0, "the client closed");
        filled += got;
    }
    return bytes;
}

Bytes Peer::ReadFrame() {
    const Bytes count = Read(4);
    BytesView view = count;
    return Read(TakeNumber<std::int32_t>(view));
}

std::string Peer::ReadHttp() {
    constexpr std::string_view kLength = "Content-Length: ";
    // Read byte by byte up to the blank line, so that nothing of the body is taken before its
    // length is known.
    std::string head;
    while (!head.ends_with("\r\n\r\n")) head += Read(1);
    const std::size_t length = head.find(kLength);
    return length == head.npos ? head : head + Read(std::stoi(head.substr(length + kLength.size())));
}

bool Peer::SeesClose() {
    AwaitReadable(descriptor_);
    char byte;
    // Peeking leaves a byte that did arrive for the next Read. An orderly close gives 0 and a
    // reset -1.
    return recv(descriptor_, &byte, 1, MSG_PEEK) <= 0;
}

void Peer::Write(BytesView bytes) {
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the
        // whole test program.
        const ssize_t sent = send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0) return;
        bytes.remove_prefix(sent);
    }
}

void Peer::WriteHttp(BytesView body, std::string_view headers, int status) {
    Write(fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n", status, body.size(),
                      headers));
    Write(body);
}

void Peer::Close() {
    // Leaves -1 behind, so the destructor does not close the number again after a Close by the
    // test.
    if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
}

Listener::Listener(std::string host) : host_(std::move(host)) {
    const auto address = AddressOf(host_, 0);
    descriptor_ = socket(address->ai_family, SOCK_STREAM, 0);
    Check(bind(descriptor_, address->ai_addr, address->ai_addrlen) == 0 && listen(descriptor_, 8) == 0,
          "cannot listen");
    // The port lies at the same place in both families' addresses.
    sockaddr_in6 bound{};
    socklen_t size = sizeof bound;
    getsockname(descriptor_, reinterpret_cast<sockaddr*>(&bound), &size);
    port_ = ntohs(bound.sin6_port);
}

Listener::~Listener() {
    for (const int filler : fillers_) close(filler);
    close(descriptor_);
}

Peer Listener::Accept() {
    AwaitReadable(descriptor_);
    const int descriptor = accept(descriptor_, nullptr, nullptr);
    // Sends small writes at once instead of gathering them, which tests that write piece by piece
    // rely on.
    const int on = 1;
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return Peer(descriptor);
}

void Listener::Refuse() {
    close(descriptor_);
    const auto address = AddressOf(host_, port_);
    descriptor_ = socket(address->ai_family, SOCK_STREAM, 0);
    // Bound but not listening: connecting is refused, and no other socket gets the port meanwhile.
    Check(bind(descriptor_, address->ai_addr, address->ai_addrlen) == 0, "cannot keep the port");
}

void Listener::Stall() {
    listen(descriptor_, 0);
    const auto address = AddressOf(host_, port_);
    // Each filler connects without blocking and stays open to hold its place. The first that gets
    // no answer within 100 ms shows that the backlog is full.
    for (bool answered = true; answered;) {
        Check(fillers_.size() < 64, "the backlog does not fill");
        pollfd filler{.fd = socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK, 0), .events = POLLOUT};
        fillers_.push_back(filler.fd);
        connect(filler.fd, address->ai_addr, address->ai_addrlen);
        answered = poll(&filler, 1, 100) == 1;
    }
}

}  // namespace kw::net
