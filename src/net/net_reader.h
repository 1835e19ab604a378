#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/head_formater.h"

namespace kw::platform {
class Clock;
}

namespace kw::net {

/// Reads one reply: its head, then the little-endian numbers, counted texts and nested records of its body.
/// A value that lies past the end of the body or of the open record is logged and reads as 0 or none.
class NetReader {
public:
    explicit NetReader(std::shared_ptr<const IHeadFormater> formater) : _formater(std::move(formater)) {}

    /// False, leaving no head, when the reply is not recognised. Throws when the head's fields do not fit.
    bool pushNetStream(BytesView bytes, NetworkType network, ResponseContentType content);
    void SetBuffer(Bytes body);
    const Bytes& Buffer() const { return _bytes; }
    std::int64_t Remaining() const { return std::ssize(_bytes) - streamPos; }
    static Bytes Decompression(BytesView packed);

    bool Success() const { return StatusCode() == 0; }
    int StatusCode() const { return _head.StatusCode; }
    int ActionId() const { return _head.ActionId; }
    int RmId() const { return _head.MsgId; }
    const std::string& Description() const { return _head.Description; }
    const std::string& StrTime() const { return _head.StrTime; }

    std::uint8_t getByte() { return Number<std::uint8_t>("getBYTE"); }
    /// Throws for a byte above 127.
    std::int8_t getSByte();
    std::int16_t getShort() { return Number<std::int16_t>("getShort"); }
    std::uint16_t getUShort() { return Number<std::uint16_t>("getUShort"); }
    std::int32_t getInt() { return Number<std::int32_t>("getInt"); }
    std::uint32_t getUInt() { return Number<std::uint32_t>("getUInt"); }
    float getFloat() { return Number<float>("getFloat"); }
    double getDouble() { return Number<double>("getDouble"); }
    std::uint64_t getULong() { return Number<std::uint64_t>("getULong"); }
    std::int64_t readInt64() { return Number<std::int64_t>("readInt64"); }
    std::int64_t getLong() { return readInt64(); }
    /// A big-endian number.
    std::int32_t ReverseInt() { return static_cast<std::int32_t>(__builtin_bswap32(getInt())); }

    /// The first day of year 1 when it cannot be read.
    std::chrono::local_seconds getDateTime(const platform::Clock& clock);
    static std::chrono::local_seconds FromUnixTime(std::int64_t seconds, const platform::Clock& clock);

    /// A negative count throws.
    std::optional<std::string> getString(int count);
    std::optional<std::string> readString() { return getString(getInt()); }
    std::optional<std::string> ReadReverseString() { return getString(ReverseInt()); }
    std::optional<Bytes> readBytes(int count);
    std::optional<Bytes> readBytes() { return readBytes(getInt()); }

    /// Opens a record, and tells whether it has content.
    bool recordBegin();
    /// Skips what is left of the innermost record.
    void recordEnd();
    /// The one-byte record count of a list. Throws at the end of the body.
    std::uint8_t getRecordNumber();

    /// The "Data" of a JSON reply as the given type; defined in net/json_body.h.
    template <class Value>
    Value readValue() const;

private:
    /// One open record. Both sizes include its 4-byte size field.
    struct RECORDINFO {
        std::int64_t RecordSize;
        std::int64_t RecordReadSize;
    };

    template <class Value>
    Value Number(std::string_view getter) {
        std::optional<BytesView> bytes = Take(sizeof(Value), getter);
        return bytes ? TakeNumber<Value>(*bytes) : Value{};
    }
    std::optional<BytesView> Take(std::int64_t count, std::string_view getter);
    void LogOverrun(bool ofRecord, std::string_view getter) const;

    std::shared_ptr<const IHeadFormater> _formater;
    PackageHead _head{.StatusCode = kFirstFailureStatus};
    Bytes _bytes;
    std::int64_t streamPos = 0;
    std::vector<RECORDINFO> RecordStack;
    std::string Data = "null";
};

}  // namespace kw::net
