#pragma once

#include <string>
#include <vector>

namespace kw::core {

/// What a deployment chooses, from the command line.
struct Settings {
    /// Asked for the server list: "host:port", or an HTTP address.
    std::string serverAddress;
    /// Signs every request; the server holds the same.
    std::string signingKey = {};
    /// A host whose addresses tell whether the network is IPv6 only; without one the server's own name tells.
    std::string referenceHost = {};
    /// The players who see the delete button on comments.
    std::vector<std::string> moderatorIds = {};
};

}  // namespace kw::core
