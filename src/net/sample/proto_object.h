#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "net/bytes.h"

namespace kw::net::sample {

/// One value of a primitive type as a protocol-buffers record. A value of any other type does not compile.
class ProtoObject {
public:
    static constexpr std::string_view kTypeName = "Talvoro.Framework.Common.Serialization.ProtoObject";

    /// An exact decimal number, as its digits.
    struct Decimal {
        std::string digits;
        bool operator==(const Decimal&) const = default;
    };
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
    using Binary = std::vector<std::uint8_t>;
    /// std::monostate is none.
    using Any = std::variant<std::monostate, std::uint8_t, bool, std::int16_t, std::int32_t, std::int64_t, float,
                             Decimal, double, char16_t, DateTime, Binary, std::u16string, std::string>;
    /// Named bytes, as an object archive keeps them.
    using Archive = std::map<std::string, Bytes>;

    ProtoObject() = default;
    explicit ProtoObject(Any value) { SetValue(std::move(value)); }
    explicit ProtoObject(const Archive& archive) : ProtoObject(Decode(archive.at("proto"))) {}

    /// Fills the member of the value's type; members set before stay set.
    void SetValue(Any value);
    template <class Enumeration>
    requires std::is_enum_v<Enumeration>
    void SetValue(Enumeration value) { SetValue(static_cast<std::int32_t>(value)); }
    /// The set member whose type comes first in Any.
    Any Value() const { return members_.empty() ? Any() : members_.begin()->second; }
    /// "" for none.
    std::string ToString() const;

    void GetObjectData(Archive& archive) const { archive["proto"] = Encode(); }
    Bytes Encode() const;
    static ProtoObject Decode(BytesView bytes);

private:
    /// By the place of their type in Any.
    std::map<std::size_t, Any> members_;
};

}  // namespace kw::net::sample
