#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace kw::net {

/// How the socket transport reaches its server. These waits run on real time.
struct NetSettings {
    /// A name whose first address decides between IPv4 and IPv6. Without one, the server's own name decides.
    std::string referenceHost;
    /// Asked before connecting, on devices that can tell.
    std::function<bool()> internetReachable;
    /// For looking up and connecting together.
    std::chrono::milliseconds connectWait{5000};
    std::chrono::milliseconds sendWait{5000};
    /// Between heartbeats, and before the first.
    std::chrono::milliseconds HearInterval{10000};
};

}  // namespace kw::net
