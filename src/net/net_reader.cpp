/*
 * Reads a reply's body with a single cursor. pushNetStream has the formater split the head from
 * the body and then rewinds the cursor; the number, text and byte getters advance it through Take,
 * which checks the body and the innermost open record. Nested records live on a stack, so
 * recordEnd closes them in the reverse order of recordBegin. A JSON reply keeps its text apart for
 * readValue and leaves no binary body.
 */
#include "net/net_reader.h"

#include <algorithm>

#include "base/log.h"
#include "base/lookup.h"
#include "net/gzip.h"
#include "platform/clock.h"

namespace kw::net {
namespace {

// Must match the 32-bit size that recordBegin reads with getInt.
constexpr int kSizeField = 4;

}  // namespace

bool NetReader::pushNetStream(BytesView bytes, NetworkType network, ResponseContentType content) {
    const bool json = content == ResponseContentType::Json;
    // Only the length: the text may carry a password.
    if (json) LogDebug("response json: {} bytes", bytes.size());

    std::optional<ParsedReply> reply = json ? _formater->TryParse(bytes, network) : _formater->TryParse(bytes);
    if (!reply) {
        if (json) {
            LogError(" Failed: NetReader's pushNetStream parse error.");
        } else {
            LogError(" Failed: NetReader's pushNetStream parse head error: buffer Length {}", bytes.size());
        }
        return false;
    }

    _head = std::move(reply->head);
    if (json) {
        // The text moves out, so SetBuffer below receives an empty body and the binary getters
        // find nothing to read.
        Data = std::exchange(reply->body, {});
        LogDebug("parse json ok.{}", Description());
    }
    SetBuffer(std::move(reply->body));
    return true;
}

void NetReader::SetBuffer(Bytes body) {
    _bytes = std::move(body);
    streamPos = 0;
    RecordStack.clear();
}

Bytes NetReader::Decompression(BytesView packed) { return Gunzip(packed); }

std::int8_t NetReader::getSByte() {
    const auto value = Number<std::int8_t>("getSByte");
    // Byte 200 arrives here as -56, so the sign test catches whatever is above 127.
    if (value < 0) throw MalformedBytes("a signed byte is above 127");
    return value;
}

std::chrono::local_seconds NetReader::getDateTime(const platform::Clock& clock) {
    using namespace std::chrono;
    std::optional<BytesView> bytes = Take(sizeof(std::int64_t), "getDateTime");
    if (!bytes) return local_days(year(1) / January / 1);
    return FromUnixTime(TakeNumber<std::int64_t>(*bytes), clock);
}

// Shifts UTC by the offset that holds at that very moment, giving wall-clock time: 0 with an
// offset of 3600 becomes 01:00 on 1 January 1970.
std::chrono::local_seconds NetReader::FromUnixTime(std::int64_t seconds, const platform::Clock& clock) {
    return std::chrono::local_seconds(std::chrono::seconds(seconds + clock.UtcOffsetSeconds(seconds)));
}

std::optional<std::string> NetReader::getString(int count) {
    // The conversion copies the viewed bytes, so the text outlives the buffer; none stays none.
    return std::optional<std::string>(Take(count, "getString"));
}

std::optional<Bytes> NetReader::readBytes(int count) {
    // Measured before Take moves the cursor. A count past the body gives none, while one that
    // overruns only the open record gives empty bytes.
    const bool inBody = count <= Remaining();
    const std::optional<BytesView> bytes = Take(count, "readBytes");
    if (!inBody) return std::nullopt;
    return Bytes(bytes.value_or(""));
}

bool NetReader::recordBegin() {
    if (Remaining() < kSizeField) {
        LogDebug(" Failed: 长度越界 NetReader: recordBegin ");
        return false;
    }
    // A size too small to cover its own field would make recordEnd step backwards.
    const int size = std::max(getInt(), kSizeField);
    // The size field counts as read already. A record of size 4 is opened too, although the answer
    // is false, and still needs its recordEnd.
    RecordStack.push_back({size, kSizeField});
    return size > kSizeField;
}

void NetReader::recordEnd() {
    if (RecordStack.empty()) return;
    const RECORDINFO record = RecordStack.back();
    RecordStack.pop_back();
    // A record of size 20 with 12 bytes read skips 8 more. The upper bound keeps the cursor inside
    // the body; the lower one matters when a nested record claimed more than its parent had left.
    streamPos += std::clamp<std::int64_t>(record.RecordSize - record.RecordReadSize, 0, Remaining());
    // The parent counted the size field when getInt read it, so a nested record of size 20 adds
    // only 16.
    if (!RecordStack.empty()) RecordStack.back().RecordReadSize += record.RecordSize - kSizeField;
}

std::uint8_t NetReader::getRecordNumber() {
    // This byte is indexed directly and not through Take, so it needs its own check.
    if (Remaining() < 1) throw MalformedBytes("the record count is missing");
    return static_cast<std::uint8_t>(_bytes[streamPos++]);
}

// The view points into the body and lasts only until SetBuffer replaces it, so callers decode or
// copy it at once. A count past the body leaves the cursor where it was.
std::optional<BytesView> NetReader::Take(std::int64_t count, std::string_view getter) {
    if (count < 0) throw MalformedBytes("a count is negative");
    if (count > Remaining()) {
        LogOverrun(false, getter);
        return std::nullopt;
    }
    const BytesView bytes = BytesView(_bytes).substr(streamPos, count);
    streamPos += count;
    if (RecordStack.empty()) return bytes;

    RECORDINFO& record = RecordStack.back();
    // With 8 of 12 bytes read, 4 more still fit and 5 do not.
    if (record.RecordReadSize + count > record.RecordSize) {
        LogOverrun(true, getter);
        return std::nullopt;
    }
    record.RecordReadSize += count;
    return bytes;
}

void NetReader::LogOverrun(bool ofRecord, std::string_view getter) const {
    const std::string action = getter == "getInt" ? std::to_string(ActionId()) : "";
    if (ofRecord) {
        LogDebug(" Failed: 记录长度越界 NetReader: {}{}", getter, action);
    } else if (IsOneOf(getter, "getBYTE", "getSByte")) {
        LogDebug(" Failed: 长度越界  NetReader: {} ", getter);
    } else {
        LogDebug(" Failed: 长度越界 NetReader: {}{}", getter, action);
    }
}

}  // namespace kw::net
