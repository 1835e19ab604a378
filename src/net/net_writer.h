#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/bytes.h"

namespace kw::net {

/// Stream: escaped requests and byte-level replies, the game's form. Json: plain requests and JSON replies.
enum class ResponseContentType { Stream = 0, Json = 1 };
enum class NetworkType { Http = 0, Socket = 1 };

/// Builds one request at a time, and holds the server address, the session and the message counter. Main thread only.
///
/// A request is "MsgId=1&Sid=&Uid=0&St=", its parameters, then "&sign=" and the MD5 of all that and the signing key.
/// It travels escaped as a whole: behind "d=" over HTTP, behind a 4-byte count and "?d=" on a socket.
class NetWriter {
public:
    explicit NetWriter(std::string defaultAddress = {}, std::string signingKey = {});

    /// The address that SetUrl() selects.
    std::string initurl;

    void SetUrl() { SetUrl(initurl); }
    void SetUrl(std::string address, net::ResponseContentType type = net::ResponseContentType::Stream,
                bool isGet = false);
    /// "" before the first SetUrl.
    std::string GetUrl() const { return s_strUrl.value_or(""); }
    /// True for "host:port"; false for an address that contains "http", and before the first SetUrl.
    bool IsSocket() const;
    bool IsGet() const { return isGet_; }
    net::ResponseContentType ResponseContentType() const { return _respContentType; }

    /// Each of these three starts a new parameter text, and so uses up a message id.
    void setSessionID(std::string sessionId);
    void setUserID(std::uint64_t userId);
    void setStime(std::string time);
    void SetMd5Key(std::string key) { s_md5Key = std::move(key); }
    const std::string& SessionID() const { return s_strSessionID; }
    std::uint64_t UserID() const { return s_userID; }
    const std::string& St() const { return s_strSt; }
    /// The id of the next parameter text; the one being built carries one less.
    int MsgId() const { return s_Counter; }

    /// Starts the next parameter text.
    void resetData();
    void writeInt32(std::string_view name, std::int32_t value) { Append(name, std::to_string(value)); }
    void writeInt64(std::string_view name, std::uint64_t value) { Append(name, std::to_string(value)); }
    void writeWord(std::string_view name, std::uint16_t value) { Append(name, std::to_string(value)); }
    void writeFloat(std::string_view name, float value);
    /// Without a value not even the name is written.
    void writeString(std::string_view name, std::optional<std::string_view> value);
    /// The parameter text has no form for bytes, so nothing is written.
    void writeBuf(std::string_view, BytesView) {}

    /// With a head stored, the request takes the raw form in place of the parameter text: counted head, then body.
    void SetHeadBuffer(Bytes head) { _headBuffer = std::move(head); }
    void SetBodyData(Bytes body) { _bodyBuffer = std::move(body); }
    Bytes GetDataBuffer() const;

    /// The finished request, as it goes on the wire.
    Bytes PostData() const;

    static std::string url_encode(std::string_view text);
    static std::string getMd5String(BytesView bytes);

private:
    void Append(std::string_view name, std::string_view value);
    Bytes Unframed() const;

    std::optional<std::string> s_strUrl;
    net::ResponseContentType _respContentType = net::ResponseContentType::Stream;
    bool isGet_ = false;
    int s_Counter = 1;
    std::string s_strSessionID;
    std::uint64_t s_userID = 0;
    std::string s_strSt;
    std::string s_md5Key;
    std::string s_strUserData;
    Bytes _headBuffer;
    std::optional<Bytes> _bodyBuffer;
};

}  // namespace kw::net
