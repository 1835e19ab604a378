#pragma once

#include <optional>
#include <string>

#include "net/bytes.h"
#include "net/net_writer.h"

namespace kw::net {

/// The action of the heartbeat and of its replies.
constexpr int kHeartbeatAction = 1;
/// From this status on, a reply is a failure of the transport and is not decoded.
constexpr int kFirstFailureStatus = 10000;

/// The head of one reply.
struct PackageHead {
    int StatusCode = 0;
    std::string Description;
    int ActionId = 0;
    int MsgId = 0;
    std::string SessionId;
    int UserId = 0;
    std::string StrTime;
};

/// A reply cut into its head and what follows: bytes, or for a JSON reply the text of its "Data".
struct ParsedReply {
    PackageHead head;
    Bytes body;
};

/// One dialect of reply heads and heartbeats. Parsing runs on the receive thread, so a formatter keeps no state.
class IHeadFormater {
public:
    virtual ~IHeadFormater() = default;

    virtual std::optional<ParsedReply> TryParse(std::string_view json, NetworkType type) const = 0;
    /// Throws MalformedBytes when the head's fields do not fit the bytes.
    virtual std::optional<ParsedReply> TryParse(BytesView bytes) const = 0;
    /// Uses up one message id.
    virtual Bytes BuildHearbeatPackage(NetWriter& writer) const = 0;
};

/// The game's dialect: total length, status, message id, description, action id, server time, then the body.
class DefaultHeadFormater : public IHeadFormater {
public:
    std::optional<ParsedReply> TryParse(std::string_view json, NetworkType type) const override;
    std::optional<ParsedReply> TryParse(BytesView bytes) const override;
    Bytes BuildHearbeatPackage(NetWriter& writer) const override;

protected:
    /// Both cut their field off the front.
    static int GetInt(BytesView& bytes) { return TakeNumber<std::int32_t>(bytes); }
    static std::string GetString(BytesView& bytes);
};

}  // namespace kw::net
