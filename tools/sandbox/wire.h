#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sandbox/reply.h"

// The server's side of the protocol. It shares no code with the client's, so that each checks the other.
namespace kw::sandbox {

/// One decoded request.
struct Request {
    int messageId = 0;
    Command command;
    bool signedWell = false;
};

/// Reads "d=" and the escaped parameters, after a "?" or not. It never throws: rubbish is simply not signed well.
Request DecodeRequest(std::string_view payload);

/// Four bytes, the lowest first.
std::string EncodeInt(std::int32_t value);
std::int32_t DecodeInt(std::string_view bytes);
/// The byte count, then the bytes: a text of a reply, and also a frame on a socket.
std::string Counted(std::string_view bytes);

std::string Gzip(std::string_view bytes);

}  // namespace kw::sandbox
