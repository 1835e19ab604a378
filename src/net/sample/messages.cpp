#include "net/sample/messages.h"

#include "messages.pb.h"
#include "net/sample/parse_message.h"

namespace kw::net::sample {
namespace {

namespace wire = Pelmarch::Pack;

std::optional<std::string> TextIf(bool present, const std::string& text) {
    return present ? std::optional(text) : std::nullopt;
}

wire::RankData ToWire(const RankData& entry) {
    wire::RankData message;
    if (entry.UserName) message.set_username(*entry.UserName);
    message.set_score(entry.Score);
    return message;
}

RankData FromWire(const wire::RankData& message) {
    return {TextIf(message.has_username(), message.username()), message.score()};
}

}  // namespace

Bytes MessagePack::Encode() const {
    wire::MessagePack message;
    message.set_msgid(MsgId);
    message.set_actionid(ActionId);
    if (SessionId) message.set_sessionid(*SessionId);
    message.set_userid(UserId);
    return message.SerializeAsString();
}

MessagePack MessagePack::Decode(BytesView bytes) {
    const auto message = ParseMessage<wire::MessagePack>(bytes);
    return {message.msgid(), message.actionid(), TextIf(message.has_sessionid(), message.sessionid()),
            message.userid()};
}

Bytes ResponsePack::Encode() const {
    wire::ResponsePack message;
    message.set_msgid(MsgId);
    message.set_actionid(ActionId);
    message.set_errorcode(ErrorCode);
    if (ErrorInfo) message.set_errorinfo(*ErrorInfo);
    if (St) message.set_st(*St);
    return message.SerializeAsString();
}

ResponsePack ResponsePack::Decode(BytesView bytes) {
    const auto message = ParseMessage<wire::ResponsePack>(bytes);
    return {message.msgid(), message.actionid(), message.errorcode(),
            TextIf(message.has_errorinfo(), message.errorinfo()), TextIf(message.has_st(), message.st())};
}

Bytes RankData::Encode() const { return ToWire(*this).SerializeAsString(); }

RankData RankData::Decode(BytesView bytes) { return FromWire(ParseMessage<wire::RankData>(bytes)); }

Bytes Request1001Pack::Encode() const {
    wire::Request1001Pack message;
    message.set_pageindex(PageIndex);
    message.set_pagesize(PageSize);
    return message.SerializeAsString();
}

Request1001Pack Request1001Pack::Decode(BytesView bytes) {
    const auto message = ParseMessage<wire::Request1001Pack>(bytes);
    return {message.pageindex(), message.pagesize()};
}

Bytes Response1001Pack::Encode() const {
    wire::Response1001Pack message;
    message.set_pagecount(PageCount);
    for (const RankData& entry : Items) *message.add_items() = ToWire(entry);
    return message.SerializeAsString();
}

Response1001Pack Response1001Pack::Decode(BytesView bytes) {
    const auto message = ParseMessage<wire::Response1001Pack>(bytes);
    Response1001Pack page{message.pagecount()};
    for (const wire::RankData& entry : message.items()) page.Items.push_back(FromWire(entry));
    return page;
}

}  // namespace kw::net::sample
