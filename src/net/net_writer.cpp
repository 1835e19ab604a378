/*
 * Builds the bytes of one request. resetData opens the text with the message id, session, user and
 * time, the write methods append fields, and PostData signs and wraps the result to suit the
 * address and the content type. A head buffer, when present, takes the place of the text. Session,
 * user and time must be set before any field is written, because each of their setters starts the
 * text over.
 */
#include "net/net_writer.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "net/md5_utils.h"

namespace kw::net {
namespace {

constexpr bool TravelsUnescaped(char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           std::string_view("()*-._~").find(byte) != std::string_view::npos;
}

}  // namespace

NetWriter::NetWriter(std::string defaultAddress, std::string signingKey)
    : initurl(std::move(defaultAddress)), s_md5Key(std::move(signingKey)) {
    resetData();
}

void NetWriter::SetUrl(std::string address, net::ResponseContentType type, bool isGet) {
    s_strUrl = std::move(address);
    _respContentType = type;
    isGet_ = isGet;
}

// Without an address from SetUrl the answer is false, so the request goes by HTTP.
bool NetWriter::IsSocket() const { return s_strUrl && !Contains(*s_strUrl, "http"); }

void NetWriter::setSessionID(std::string sessionId) {
    s_strSessionID = std::move(sessionId);
    resetData();
}

void NetWriter::setUserID(std::uint64_t userId) {
    s_userID = userId;
    resetData();
}

void NetWriter::setStime(std::string time) {
    s_strSt = std::move(time);
    resetData();
}

void NetWriter::resetData() {
    _headBuffer.clear();
    _bodyBuffer.reset();
    // The text takes the counter before it is raised, so each reset uses up a message id,
    // including those made by the setters.
    s_strUserData = fmt::format("MsgId={}&Sid={}&Uid={}&St={}", s_Counter, s_strSessionID, s_userID, s_strSt);
    ++s_Counter;
}

void NetWriter::writeFloat(std::string_view name, float value) { Append(name, FormatFloat(value)); }

void NetWriter::writeString(std::string_view name, std::optional<std::string_view> value) {
    // None leaves the field out, while an empty text still writes "&name=".
    if (value) Append(name, url_encode(*value));
}

// Escapes nothing itself, so a value that may hold '&' or '=' must be escaped by the caller, as
// writeString does.
void NetWriter::Append(std::string_view name, std::string_view value) {
    s_strUserData += fmt::format("&{}={}", name, value);
}

Bytes NetWriter::GetDataBuffer() const {
    // Needs both parts; with either missing the result is empty.
    if (_headBuffer.empty() || !_bodyBuffer) return {};
    return Counted(_headBuffer) + *_bodyBuffer;
}

Bytes NetWriter::PostData() const { return IsSocket() ? Counted(Unframed()) : Unframed(); }

Bytes NetWriter::Unframed() const {
    if (!_headBuffer.empty()) return GetDataBuffer();

    // The key enters the digest but not the text. The signature covers the fields as already
    // escaped, in the order in which they were written.
    const std::string signedText = s_strUserData + "&sign=" + getMd5String(s_strUserData + s_md5Key);
    if (_respContentType == net::ResponseContentType::Json) {
        // Only the length: the text may carry a password.
        LogDebug("request param: {} bytes", signedText.size());
        return signedText;
    }
    // Escapes the whole text, so field values are escaped a second time: a space that writeString
    // turned into '+' leaves as "%2b".
    return (IsSocket() ? "?d=" : "d=") + url_encode(signedText);
}

std::string NetWriter::url_encode(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(text.size() * 2);
    for (const char byte : text) {
        // A char may be negative, and shifting it would give a negative index. Byte 0xE9 becomes
        // "%e9".
        const auto code = static_cast<unsigned char>(byte);
        if (TravelsUnescaped(byte)) {
            escaped += byte;
        } else if (byte == ' ') {
            escaped += '+';
        } else {
            escaped += {'%', kDigits[code >> 4], kDigits[code & 15]};
        }
    }
    return escaped;
}

std::string NetWriter::getMd5String(BytesView bytes) { return MD5Utils::Encrypt(bytes); }

}  // namespace kw::net
