#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "net/bytes.h"

namespace kw::net::sample {

template <class Type, class Variant>
constexpr bool kIsAlternative = false;
template <class Type, class... Alternatives>
constexpr bool kIsAlternative<Type, std::variant<Alternatives...>> = (std::is_same_v<Type, Alternatives> || ...);

/// One value of a primitive type as a protocol-buffers record. A value of any other type does not compile, also
/// one that would convert: an unsigned or an 8-bit number has no field of its own, and must not pass for another.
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

    /// A value that has a member: one of Any's types exactly, an enumeration, or a text.
    template <class Value, class Plain = std::remove_cvref_t<Value>>
    static constexpr bool kCarried =
        kIsAlternative<Plain, Any> || std::is_enum_v<Plain> || std::is_convertible_v<Value, std::string> ||
        std::is_convertible_v<Value, std::u16string> || std::is_same_v<Plain, Any> || std::is_same_v<Plain, Archive> ||
        std::is_same_v<Plain, ProtoObject>;

    ProtoObject() = default;
    explicit ProtoObject(Any value) { SetValue(std::move(value)); }
    explicit ProtoObject(const Archive& archive) : ProtoObject(Decode(archive.at("proto"))) {}
    template <class Enumeration>
    requires std::is_enum_v<Enumeration>
    explicit ProtoObject(Enumeration value) { SetValue(value); }
    template <class Value>
    requires(!kCarried<Value>) explicit ProtoObject(Value&&) = delete;

    /// Fills the member of the value's type; members set before stay set.
    void SetValue(Any value);
    template <class Enumeration>
    requires std::is_enum_v<Enumeration>
    void SetValue(Enumeration value) { SetValue(static_cast<std::int32_t>(value)); }
    template <class Value>
    requires(!kCarried<Value>) void SetValue(Value&&) = delete;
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
