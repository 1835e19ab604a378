#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kw::net {

using Bytes = std::string;
using BytesView = std::string_view;

/// The most that one reply may hold, both as it travels and once inflated.
constexpr std::size_t kMaxReplyBytes = 64 << 20;

/// Bytes from outside that do not have the form they should. The message never quotes them.
class MalformedBytes : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// More than kMaxReplyBytes.
class ReplyTooLarge : public std::runtime_error {
public:
    ReplyTooLarge() : std::runtime_error("the reply is too large") {}
};

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "wire numbers are copied as they lie in memory");

template <class Number>
Bytes LittleEndian(Number value) {
    return Bytes(reinterpret_cast<const char*>(&value), sizeof value);
}

/// The bytes behind their 4-byte count: the form of a wire text and of a frame.
inline Bytes Counted(BytesView bytes) { return LittleEndian(static_cast<std::int32_t>(bytes.size())).append(bytes); }

/// Cuts `count` bytes off the front.
inline BytesView TakeBytes(BytesView& bytes, std::int64_t count) {
    if (count < 0 || count > std::ssize(bytes)) throw MalformedBytes("a field does not fit the reply");
    const BytesView taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

/// Cuts a little-endian number off the front.
template <class Number>
Number TakeNumber(BytesView& bytes) {
    Number value;
    std::memcpy(&value, TakeBytes(bytes, sizeof value).data(), sizeof value);
    return value;
}

}  // namespace kw::net
