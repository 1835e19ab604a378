#include "net/sample/custom_head_formater.h"

#include "net/sample/messages.h"
#include "net/sample/proto_buf_utils.h"

namespace kw::net::sample {

std::optional<ParsedReply> CustomHeadFormater::TryParse(BytesView bytes) const {
    if (bytes.empty()) return std::nullopt;
    const int headLength = GetInt(bytes);
    const auto head = ProtoBufUtils::Deserialize<ResponsePack>(TakeBytes(bytes, headLength));
    return ParsedReply{{.StatusCode = head.ErrorCode,
                        .Description = head.ErrorInfo.value_or(""),
                        .ActionId = head.ActionId,
                        .MsgId = head.MsgId,
                        .StrTime = head.St.value_or("")},
                       Bytes(bytes)};
}

Bytes CustomHeadFormater::BuildHearbeatPackage(NetWriter& writer) const {
    WriteRequest(writer, writer.MsgId(), kHeartbeatAction, {});
    Bytes heartbeat = writer.PostData();
    writer.resetData();
    return heartbeat;
}

void CustomHeadFormater::WriteRequest(NetWriter& writer, int msgId, int actionId, Bytes body) {
    const MessagePack head{msgId, actionId, writer.SessionID(), static_cast<int>(writer.UserID())};
    writer.SetHeadBuffer(ProtoBufUtils().Serialize(head));
    writer.SetBodyData(std::move(body));
}

}  // namespace kw::net::sample
