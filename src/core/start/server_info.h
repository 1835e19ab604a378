#pragma once

#include <string>
#include <string_view>

namespace kw::core {

/// One game server: "id,name,address,state".
struct ServerInfo {
    ServerInfo() = default;
    explicit ServerInfo(std::string_view text);

    int id = 0;
    std::string name;
    /// "host:port", or an HTTP address.
    std::string url;
    std::string status;
};

}  // namespace kw::core
