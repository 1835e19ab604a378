#pragma once

#include "net/http_client.h"
#include "net/net_package.h"
#include "net/net_reader.h"

namespace kw::net {

/// One request of the HTTP transport and, once it has ended, its response.
struct HttpPackage : NetPackage {
    HttpResponse WwwObject;

    /// None for success.
    std::optional<std::string> error() const { return IsOverTime ? "http request over time" : WwwObject.error; }

    Bytes GetResponse() const {
        return WwwObject.contentEncoding == "gzip" ? NetReader::Decompression(WwwObject.body) : WwwObject.body;
    }
};

}  // namespace kw::net
