/*
 * Converts a tagged primitive value to and from a protobuf message, and to text. SetValue files
 * each value in members_ under its index in Any; Encode visits the map with FieldWriter, which
 * lets the value's type pick the message field. Decode goes the other way: it lists the fields,
 * each with a presence flag, and passes the present ones to SetValue. ToString visits just the one
 * member that Value picks, with TextOf.
 */
#include "net/sample/proto_object.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "net/sample/parse_message.h"
#include "net/sample/utf16.h"
#include "proto_object.pb.h"

namespace kw::net::sample {
namespace {

using Message = Talvoro::Framework::Common::Serialization::ProtoObject;

/// Sets the field that belongs to a value's type.
struct FieldWriter {
    Message& message;

    void operator()(std::monostate) { message.set_isnull_value(true); }
    void operator()(std::uint8_t value) { message.set_byte_value(value); }
    void operator()(bool value) { message.set_bool_value(value); }
    void operator()(std::int16_t value) { message.set_short_value(value); }
    void operator()(std::int32_t value) { message.set_int_value(value); }
    void operator()(std::int64_t value) { message.set_long_value(value); }
    void operator()(float value) { message.set_float_value(value); }
    void operator()(const ProtoObject::Decimal& value) { message.set_decimal_value(value.digits); }
    void operator()(double value) { message.set_double_value(value); }
    void operator()(char16_t value) { message.set_char_value(value); }
    void operator()(ProtoObject::DateTime value) { message.set_date_time_value(value.time_since_epoch().count()); }
    void operator()(const ProtoObject::Binary& value) { message.set_binary_value(Bytes(value.begin(), value.end())); }
    void operator()(const std::u16string& value) { message.set_chars_value(UnitsToBytes(value)); }
    void operator()(const std::string& value) { message.set_string_value(value); }
};

/// Gives the text of a value.
struct TextOf {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(const ProtoObject::Decimal& value) const { return value.digits; }
    std::string operator()(char16_t value) const { return ToUtf8({&value, 1}); }
    std::string operator()(const std::u16string& value) const { return ToUtf8(value); }
    // Two hex digits a byte with nothing between them: the bytes 10 and 255 give "0aff".
    std::string operator()(const ProtoObject::Binary& value) const {
        return fmt::format("{:02x}", fmt::join(value, ""));
    }
    std::string operator()(ProtoObject::DateTime value) const {
        // Floor rounds towards the past also before 1970: -1500 ms becomes -2 s and prints as
        // 1969-12-31 23:59:58, where a plain cast would give -1 s.
        const auto seconds = std::chrono::floor<std::chrono::seconds>(value.time_since_epoch());
        return fmt::format("{:%F %T}", fmt::gmtime(seconds.count()));
    }
    // Takes the types without an overload above. A std::uint8_t prints as a number, so 65 gives
    // "65" and not "A".
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

}  // namespace

void ProtoObject::SetValue(Any value) {
    const std::size_t type = value.index();
    // A second value of the same type replaces the first. After the int 7 (place 4) and then true
    // (place 2) both are kept, and Value gives true, which has the lower place.
    members_[type] = std::move(value);
}

std::string ProtoObject::ToString() const { return std::visit(TextOf{}, Value()); }

Bytes ProtoObject::Encode() const {
    Message message;
    for (const auto& [type, value] : members_) std::visit(FieldWriter{message}, value);
    return message.SerializeAsString();
}

ProtoObject ProtoObject::Decode(BytesView bytes) {
    const auto message = ParseMessage<Message>(bytes);
    const Bytes& binary = message.binary_value();
    // The casts choose the alternative of Any, because protobuf has no 8-bit or 16-bit number
    // fields. The none flag is judged by its value and not by its presence, so a flag sent as
    // false sets no member.
    const std::pair<bool, Any> fields[] = {
        {message.isnull_value(), std::monostate()},
        {message.has_byte_value(), static_cast<std::uint8_t>(message.byte_value())},
        {message.has_bool_value(), message.bool_value()},
        {message.has_short_value(), static_cast<std::int16_t>(message.short_value())},
        {message.has_int_value(), message.int_value()},
        {message.has_long_value(), message.long_value()},
        {message.has_float_value(), message.float_value()},
        {message.has_decimal_value(), Decimal{message.decimal_value()}},
        {message.has_double_value(), message.double_value()},
        {message.has_char_value(), static_cast<char16_t>(message.char_value())},
        {message.has_date_time_value(), DateTime(std::chrono::milliseconds(message.date_time_value()))},
        {message.has_binary_value(), Binary(binary.begin(), binary.end())},
        {message.has_chars_value(), BytesToUnits(message.chars_value())},
        {message.has_string_value(), message.string_value()},
    };
    ProtoObject object;
    for (const auto& [present, value] : fields) {
        if (present) object.SetValue(value);
    }
    return object;
}

}  // namespace kw::net::sample
