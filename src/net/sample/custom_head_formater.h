#pragma once

#include "net/head_formater.h"

namespace kw::net::sample {

/// The sample server's dialect: a counted protocol-buffers head, then the body. JSON replies are read as usual.
class CustomHeadFormater final : public DefaultHeadFormater {
public:
    using DefaultHeadFormater::TryParse;
    std::optional<ParsedReply> TryParse(BytesView bytes) const override;
    Bytes BuildHearbeatPackage(NetWriter& writer) const override;

    /// Makes the writer's request the raw form: a MessagePack with the writer's session, then the body.
    static void WriteRequest(NetWriter& writer, int msgId, int actionId, Bytes body);
};

}  // namespace kw::net::sample
