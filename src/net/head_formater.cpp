/*
 * Splits a reply into head and body, from a JSON envelope or from the binary layout, and builds
 * the heartbeat request. The binary parser cuts each field off the front of the view, so the order
 * of its reads is the layout itself. JSON that cannot be read gives none, whereas binary input
 * gives none for a wrong total length and throws when a field does not fit.
 */
#include "net/head_formater.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace kw::net {
namespace {

using Json = nlohmann::json;

/// Writing JSON back recurses once a level, so a reply may not choose the depth freely.
constexpr int kMaxJsonDepth = 64;

/// The envelope of a JSON reply.
struct ResponseBody {
    int StateCode = 0;
    std::string StateDescription;
    std::string Vesion = "1.0";
    std::string Handler;
    Json Data;
};

// A missing or null member leaves the default in place, so Vesion stays "1.0". One of the wrong
// type throws, which TryParse turns into none.
template <class Value>
void ReadMember(const Json& object, const char* name, Value& value) {
    if (const auto member = object.find(name); member != object.end() && !member->is_null()) member->get_to(value);
}

/// Only a number that an int can hold: converting any other to one is undefined.
void ReadMember(const Json& object, const char* name, int& value) {
    const auto member = object.find(name);
    if (member == object.end() || member->is_null()) return;
    // A double holds every int exactly, so the range can be tested before the conversion.
    // 2147483647.5 passes, as it is cut to the largest int, while 2147483648 is refused.
    const auto number = member->get<double>();
    if (!(number > std::numeric_limits<int>::min() - 1.0 && number < std::numeric_limits<int>::max() + 1.0)) {
        throw MalformedBytes(std::string(name) + " is out of range");
    }
    value = member->get<int>();
}

ResponseBody ReadEnvelope(std::string_view text) {
    // Throwing from the callback stops the parser at the first level past the limit, and returning
    // true keeps the value.
    const Json object = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxJsonDepth) throw MalformedBytes("the JSON reply is nested too deeply");
        return true;
    });
    if (!object.is_object()) throw MalformedBytes("the JSON reply is not an object");

    ResponseBody envelope;
    ReadMember(object, "StateCode", envelope.StateCode);
    ReadMember(object, "StateDescription", envelope.StateDescription);
    ReadMember(object, "Vesion", envelope.Vesion);
    ReadMember(object, "Handler", envelope.Handler);
    ReadMember(object, "Data", envelope.Data);
    return envelope;
}

}  // namespace

std::optional<ParsedReply> DefaultHeadFormater::TryParse(std::string_view json, NetworkType) const {
    try {
        const ResponseBody envelope = ReadEnvelope(json);
        // Without "Data" the member stays a JSON null, and the body is then the text null.
        return ParsedReply{{envelope.StateCode, envelope.StateDescription}, envelope.Data.dump()};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<ParsedReply> DefaultHeadFormater::TryParse(BytesView bytes) const {
    const auto length = std::ssize(bytes);
    // The leading number counts its own four bytes, so a reply of 30 bytes starts with 30. The
    // length is measured beforehand because GetInt shortens the view.
    if (bytes.empty() || GetInt(bytes) != length) return std::nullopt;

    ParsedReply reply;
    reply.head.StatusCode = GetInt(bytes);
    reply.head.MsgId = GetInt(bytes);
    reply.head.Description = GetString(bytes);
    reply.head.ActionId = GetInt(bytes);
    reply.head.StrTime = GetString(bytes);
    // What is left after the head is copied, so the reply does not depend on the received buffer.
    reply.body = bytes;
    return reply;
}

Bytes DefaultHeadFormater::BuildHearbeatPackage(NetWriter& writer) const {
    writer.writeInt32("actionId", kHeartbeatAction);
    Bytes heartbeat = writer.PostData();
    writer.resetData();
    return heartbeat;
}

std::string DefaultHeadFormater::GetString(BytesView& bytes) {
    // A negative count is read as an empty text.
    const int count = std::max(GetInt(bytes), 0);
    return std::string(TakeBytes(bytes, count));
}

}  // namespace kw::net
