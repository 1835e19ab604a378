#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/bytes.h"

// The records of messages.proto. Every number is written, a text only when it is there. Decode throws MalformedBytes.
namespace kw::net::sample {

/// The head of a request, and all of a heartbeat.
struct MessagePack {
    static constexpr std::string_view kTypeName = "Pelmarch.Pack.MessagePack";

    int MsgId = 0;
    int ActionId = 0;
    std::optional<std::string> SessionId;
    int UserId = 0;

    Bytes Encode() const;
    static MessagePack Decode(BytesView bytes);
    bool operator==(const MessagePack&) const = default;
};

/// The head of a reply.
struct ResponsePack {
    static constexpr std::string_view kTypeName = "Pelmarch.Pack.ResponsePack";

    int MsgId = 0;
    int ActionId = 0;
    int ErrorCode = 0;
    std::optional<std::string> ErrorInfo;
    std::optional<std::string> St;

    Bytes Encode() const;
    static ResponsePack Decode(BytesView bytes);
};

/// One entry of the ranking.
struct RankData {
    static constexpr std::string_view kTypeName = "Pelmarch.Pack.RankData";

    std::optional<std::string> UserName;
    int Score = 0;

    Bytes Encode() const;
    static RankData Decode(BytesView bytes);
    bool operator==(const RankData&) const = default;
};

/// Asks for one page of the ranking.
struct Request1001Pack {
    static constexpr std::string_view kTypeName = "Pelmarch.Pack.Request1001Pack";

    int PageIndex = 0;
    int PageSize = 0;

    Bytes Encode() const;
    static Request1001Pack Decode(BytesView bytes);
};

/// One page of the ranking.
struct Response1001Pack {
    static constexpr std::string_view kTypeName = "Pelmarch.Pack.Response1001Pack";

    int PageCount = 0;
    std::vector<RankData> Items;

    Bytes Encode() const;
    static Response1001Pack Decode(BytesView bytes);
    bool operator==(const Response1001Pack&) const = default;
};

}  // namespace kw::net::sample
