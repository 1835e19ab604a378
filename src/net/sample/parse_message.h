#pragma once

#include "net/bytes.h"

namespace kw::net::sample {

/// The bytes as a message of a generated protocol-buffers type.
template <class Message>
Message ParseMessage(BytesView bytes) {
    Message message;
    if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        throw MalformedBytes("not a protocol-buffers message");
    }
    return message;
}

}  // namespace kw::net::sample
